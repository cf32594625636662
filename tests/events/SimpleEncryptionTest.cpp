/*
 * Encrypts texts with the configured key and checks them with a separate decryption helper, so an
 * error shared by both directions cannot hide. The key is read from the global event settings:
 * SetKey replaces them with values holding only the key, and TearDown clears them for the next
 * test.
 */
#include "services/events/SimpleEncryption.h"

#include <gtest/gtest.h>

#include "support/EventTestCrypto.h"
#include "services/events/QorEventSettings.h"

using namespace QorEventSystem;

namespace {

class SimpleEncryptionTest : public ::testing::Test {
protected:
    void SetUp() override { SetKey(eventtest::kKey); }
    void TearDown() override { QorEventSettings::SetForTests({}); }
    // An absent key and an empty one are different settings, hence the optional; both must be
    // refused.
    static void SetKey(std::optional<std::string> key) {
        QorEventSettings::Values v;
        v.event_key = std::move(key);
        QorEventSettings::SetForTests(v);
    }
};

TEST_F(SimpleEncryptionTest, RoundTripsThroughIndependentDecryption) {
    // The lengths sit around the 16-byte block: 15 gives 16 cipher bytes, while 16 and 17 both
    // give 32. The empty text still gives one full block.
    const std::string texts[] = {"", "a", std::string(15, 'x'), std::string(16, 'y'),
                                 std::string(17, 'z'), "{\"event_name\":\"näil ✓\"}",
                                 std::string(1000, 'q')};
    for (const auto& text : texts) {
        auto b64 = SimpleEncryption::EncryptString(text);
        ASSERT_TRUE(b64) << text;
        EXPECT_EQ(b64->find('\n'), std::string::npos);
        EXPECT_EQ(b64->size() % 4, 0u);
        auto cipher = eventtest::DecodeBase64(*b64);
        ASSERT_TRUE(cipher);
        // PKCS7 always adds a block's worth at most: whole blocks, strictly longer than the text.
        EXPECT_EQ(cipher->size() % 16, 0u);
        EXPECT_EQ(cipher->size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(eventtest::Decrypt(*cipher), text);
        EXPECT_FALSE(eventtest::Decrypt(*cipher, "OtherKey01234567") == text);
    }
}

TEST_F(SimpleEncryptionTest, KnownBlockIsDeterministicPerKey) {
    // ECB: equal plaintext blocks give equal cipher blocks (wire format of the server).
    auto a = eventtest::DecodeBase64(*SimpleEncryption::EncryptString(std::string(32, 'A')));
    ASSERT_TRUE(a);
    // 32 bytes of text are two equal blocks, and the padding adds a third: 48 in all.
    ASSERT_EQ(a->size(), 48u);
    EXPECT_TRUE(std::equal(a->begin(), a->begin() + 16, a->begin() + 16));
}

TEST_F(SimpleEncryptionTest, RefusesMissingOrMalformedKey) {
    // The last two are one character too long (17) and of the right length but with a hyphen in
    // it.
    const std::optional<std::string> bad[] = {std::nullopt, "", "short", "T3stKey0123abcdeX",
                                              "T3stKey0123abc-e"};
    for (const auto& key : bad) {
        SetKey(key);
        EXPECT_FALSE(SimpleEncryption::EncryptString("payload")) << key.value_or("<none>");
    }
    EXPECT_TRUE(SimpleEncryption::IsValidKey(eventtest::kKey));
}

}  // namespace
