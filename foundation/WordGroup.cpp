/*
 * Appends words to one vector and reads them back by position; an index out of range, negative
 * included, throws std::out_of_range.
 */
#include "foundation/WordGroup.h"

namespace Qor::Utils {

void WordGroup::Add(std::u16string word) {
    groupList.push_back(std::move(word));
}

int WordGroup::Count() const {
    return static_cast<int>(groupList.size());
}

const std::u16string& WordGroup::GetWord(int index) const {
    return groupList.at(static_cast<size_t>(index));
}

}  // namespace Qor::Utils
