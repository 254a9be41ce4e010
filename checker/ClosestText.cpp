#include "ClosestText.h"

#include <algorithm>

namespace {

// Edit distance from `search` to the best-fitting part of `text` that ends anywhere; the part
// starts at the beginning (`anyStart` false) or anywhere.
size_t DistanceToPart(const std::u16string& search, const std::u16string& text, bool anyStart) {
    // previous[j]: distance from the search units so far to a part of text ending before unit j.
    std::vector<size_t> previous(text.size() + 1);
    for (size_t j = 0; j <= text.size(); ++j)
        previous[j] = anyStart ? 0 : j;
    std::vector<size_t> current(text.size() + 1);
    for (size_t i = 1; i <= search.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= text.size(); ++j) {
            const size_t substitution = previous[j - 1] + (search[i - 1] == text[j - 1] ? 0 : 1);
            current[j] = std::min({substitution, previous[j] + 1, current[j - 1] + 1});
        }
        previous.swap(current);
    }
    return *std::min_element(previous.begin(), previous.end());
}

} // namespace

size_t NamingDistance(const std::u16string& search, const std::u16string& text) {
    return std::min(DistanceToPart(search, text, false), DistanceToPart(search, text, true) + 1);
}

int ClosestText(const std::u16string& search, const std::vector<std::u16string>& texts) {
    const size_t allowed = std::max<size_t>(1, search.size() / 4);
    int closest = -1;
    size_t best = allowed + 1;
    for (size_t index = 0; index < texts.size(); ++index) {
        const size_t distance = NamingDistance(search, texts[index]);
        if (distance < best) {
            best = distance;
            closest = static_cast<int>(index);
        }
    }
    return closest;
}
