/*
 * Checks the small container, guard, dictionary and vector helpers, mainly on inputs that are easy
 * to misread: empty lists, null, negative positions and lengths past the end. The cases share no
 * data, so they can run in any order. Push, Pop, Shift, Unshift and Splice change the list they
 * are given, which is why those cases compare both the returned value and the list left behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/Arr.h"
#include "foundation/CommonExtendtion.h"
#include "foundation/DictionaryUtils.h"
#include "foundation/Guard.h"
#include "foundation/MathUtil.h"
#include "foundation/Util.h"
#include "foundation/VectorExtensions.h"

using S = std::vector<std::string>;

TEST(Arr, PushPopShiftUnshift) {
    std::vector<int> a{1, 2};
    // Push and Unshift return the new length, so adding nothing to two elements gives 2.
    EXPECT_EQ(Arr::Push(a, {}), 2);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(Arr::Push(a, {3}), 3);
    EXPECT_EQ(Arr::Unshift(a, {0}), 4);
    EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Arr::Shift(a), 0);
    EXPECT_EQ(Arr::Pop(a), 3);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));

    std::vector<int> one{7};
    EXPECT_EQ(Arr::Pop(one), 7);
    EXPECT_TRUE(one.empty());
    EXPECT_THROW(Arr::Pop(one), InvalidOperationException);
    EXPECT_THROW(Arr::Shift(one), InvalidOperationException);
}

TEST(Arr, SpliceSliceReverse) {
    S a{"a", "b", "c", "d"};
    EXPECT_EQ(Arr::Splice(a, 1, 2, {"x"}), (S{"b", "c"}));
    EXPECT_EQ(a, (S{"a", "x", "d"}));

    S b{"a", "b", "c", "d"};
    // A negative start counts from the end, so -1 in four elements is index 3; with no length
    // given, everything from there on is removed.
    EXPECT_EQ(Arr::Splice(b, -1), (S{"d"}));
    EXPECT_EQ(b, (S{"a", "b", "c"}));

    S whole{"a", "b"};
    EXPECT_EQ(Arr::Splice(whole, 0, std::nullopt, {"z"}), (S{"a", "b"}));
    EXPECT_EQ(whole, (S{"z"}));
    EXPECT_EQ(Arr::Splice(whole, 0), (S{"z"}));
    EXPECT_TRUE(whole.empty());

    EXPECT_TRUE(Arr::Slice(S{"a", "b", "c"}, 5).empty());
    // A negative length stops short of the end: from index 1 up to 3 - 1 = 2 leaves just "b".
    EXPECT_EQ(Arr::Slice(S{"a", "b", "c"}, 1, -1), (S{"b"}));
    EXPECT_EQ(Arr::Reverse(S{"a", "b", "c", "d"}, 1, 2), (S{"c", "b"}));
    EXPECT_EQ(Arr::Reverse(S{"a", "b", "c"}), (S{"c", "b", "a"}));
}

TEST(Arr, Fill) {
    EXPECT_EQ(Arr::Fill(2, 1, std::string("v")), (S{"", "", "v"}));
    // The result has start + length + source size slots, here 2 + 1 + 3 = 6. The value goes in at
    // index 2, "c" moves up behind it and the slots left over hold the default.
    EXPECT_EQ(Arr::Fill(2, 1, "v", S{"a", "b", "c"}), (S{"a", "b", "v", "c", "", ""}));
    EXPECT_EQ(Arr::Fill(5, 1, "v", S{"a"}), (S{"a", "", "", "", "", "v", ""}));
    EXPECT_THROW(Arr::Fill(-1, 1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::Fill(0, 0, 0), ArgumentOutOfRangeException);
}

TEST(Arr, FunctionalForms) {
    const std::vector<int> v{1, 2, 3, 4};
    EXPECT_EQ(Arr::Filter(v, [](const int& x) { return x % 2 == 0; }), (std::vector<int>{2, 4}));
    EXPECT_EQ(Arr::Map(v, [](const int& x) { return x * 10; }), (std::vector<int>{10, 20, 30, 40}));
    auto join = [](const std::optional<std::string>& acc, const int& x) {
        return acc.value_or("") + std::to_string(x);
    };
    EXPECT_EQ(Arr::Reduce(v, join, std::string(">")), ">1234");
    // Without a starting value an empty list has nothing to return, hence nullopt.
    EXPECT_EQ(Arr::Reduce(std::vector<int>{}, join), std::nullopt);
    EXPECT_THROW(Arr::Filter(v, nullptr), ArgumentNullException);
    EXPECT_THROW(Arr::Map(v, nullptr), ArgumentNullException);
    EXPECT_EQ(Arr::Merge<int>({{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
}

TEST(Arr, ChunkAndIndexOf) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(Arr::Chunk(five, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    // A size of 0 acts as 1, giving one chunk per element.
    EXPECT_EQ(Arr::Chunk(five, 0).size(), 5u);
    EXPECT_TRUE(Arr::Chunk(std::vector<int>{}, 3).empty());

    EXPECT_EQ(Arr::IndexOf(std::vector<int>{1, 2, 3, 2, 3}, {2, 3}), 1);
    // A run cut off by the end is no match: 2 stands at index 1 but no 3 follows. An empty run
    // gives -1 as well, not 0.
    EXPECT_EQ(Arr::IndexOf(std::vector<int>{1, 2}, {2, 3}), -1);
    EXPECT_EQ(Arr::IndexOf(std::vector<int>{1, 2}, {}), -1);
}

TEST(Arr, ShufflesNeverDrawTheLastIndex) {
    // j is drawn from [0, n - 1): two elements always come back swapped.
    for (int seed = 0; seed < 20; ++seed) EXPECT_EQ(Arr::Shuffle(S{"a", "b"}, seed), (S{"b", "a"}));
    std::vector<int> two{1, 2};
    for (int i = 0; i < 5; ++i) {
        std::vector<int> copy = two;
        EXPECT_EQ(Util::Shuffle(copy), (std::vector<int>{2, 1}));
    }
    EXPECT_EQ(Arr::Shuffle(S{"a"}), (S{"a"}));
    EXPECT_EQ(Arr::Shuffle(std::vector<int>{1, 2, 3, 4, 5}, 3),
              Arr::Shuffle(std::vector<int>{1, 2, 3, 4, 5}, 3));

    // Asking for more than there is pads with default elements, and asking for 0 still yields one.
    EXPECT_EQ(Arr::Rand(S{"a"}, 3), (S{"a", "", ""}));
    EXPECT_EQ(Arr::Rand(S{"a", "b"}, 0).size(), 1u);

    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> sorted = MathUtil::RandomSortList(list);
    // The order is random, so sorting is what lets the test show that no element was lost or
    // doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
}

TEST(Guard, RaisesTypedErrors) {
    EXPECT_NO_THROW(Guard::Requires<InvalidOperationException>(true));
    EXPECT_THROW(Guard::Requires<InvalidOperationException>(false), InvalidOperationException);
    // Caught by hand because the parameter name has to be read from the exception; FAIL covers the
    // case where nothing is thrown.
    try {
        Guard::NotEmptyOrNull("", "userName");
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "userName");
    }
    EXPECT_THROW(Guard::NotEmptyOrNull(static_cast<const char*>(nullptr), "x"),
                 ArgumentNullException);
    EXPECT_THROW(Guard::NotEmptyOrNull(std::optional<std::string>(), "x"), ArgumentNullException);
    EXPECT_NO_THROW(Guard::NotEmptyOrNull(std::string("ok"), "x"));
    int* none = nullptr;
    EXPECT_THROW(Guard::NotNull(none, "p"), ArgumentNullException);
    EXPECT_NO_THROW(Guard::NotNull(5, "p"));
    EXPECT_THROW(Guard::CountGreaterZero(std::vector<int>{}, "list"), ArgumentNullException);
    try {
        Guard::ElementNotEmptyOrNull(S{"a", "", "c"}, "names");
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "names");
        EXPECT_TRUE(
            std::string(e.what()).starts_with("Argument element can not be Empty or Null."));
    }
}

TEST(CommonExtendtion, NullTolerantDictionaryAccess) {
    std::map<std::string, std::string> dic;
    EXPECT_EQ(CommonExtendtion::GetValue(dic, "k"), "");
    // An empty dictionary gives nullopt rather than an empty list, the same answer as a null one
    // below.
    EXPECT_EQ(CommonExtendtion::GetValues(dic), std::nullopt);
    CommonExtendtion::SetValue(dic, "k", "1");
    CommonExtendtion::SetValue(dic, "k", "2");
    Qor::Utils::DictionaryUtils::UpdateDic(dic, "j", "0");
    EXPECT_EQ(CommonExtendtion::GetValue(dic, "k"), "2");
    EXPECT_EQ(CommonExtendtion::GetValue(dic, "missing"), "");
    // std::map orders by key, so the value of "j" comes before that of "k".
    EXPECT_EQ(CommonExtendtion::GetValues(dic), (S{"0", "2"}));

    const std::map<std::string, std::string>* none = nullptr;
    EXPECT_EQ(CommonExtendtion::GetValues(none), std::nullopt);
    EXPECT_EQ(CommonExtendtion::GetValue(none, "k"), "");

    // The action may change the dictionary: it walks snapshots.
    S seen;
    CommonExtendtion::Foreach(dic, [&](const std::string& k, const std::string& v) {
        seen.push_back(k + v);
        // Erasing the current entry would invalidate an iterator standing on it, so "k" is reached
        // only if the walk does not depend on the live map.
        dic.erase(k);
    });
    EXPECT_EQ(seen, (S{"j0", "k2"}));
    EXPECT_TRUE(dic.empty());
}

TEST(VectorExtensions, ToAndFromArrays) {
    // The nines of the first argument must not survive: the result takes its components from the
    // array.
    engine::Vector3 v =
        ZanCommon::VectorExtensions::Parse({9, 9, 9}, std::array<float, 3>{1, 2, 3});
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(ZanCommon::VectorExtensions::ToArray({4, 5, 6}), (std::array<float, 3>{4, 5, 6}));
}
