#pragma once

#include <string>
#include <vector>

namespace Qor::Utils {

// The words of the sensitive-word list that share a first character, each stored without that
// character, in the list's sorted order (so a word comes before its extensions).
class WordGroup {
public:
    void Add(std::u16string word);
    int Count() const;
    const std::u16string& GetWord(int index) const;

private:
    std::vector<std::u16string> groupList;
};

}  // namespace Qor::Utils
