/*
 * Draws each letter of the text independently, from a generator local to the call.
 */
#include "foundation/RandomStrUtils.h"

#include <random>

std::string RandomStrUtils::GenerateRandomString(int length) {
    if (length <= 0) return {};
    std::random_device rd;
    std::mt19937 gen(rd());
    // Both bounds are inclusive, hence the - 1: picks run from 0 to 25.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string out(static_cast<size_t>(length), 'a');
    for (char& c : out) c = alphabet[pick(gen)];
    return out;
}
