#include "ui/items.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "ui/utf8.h"

namespace ui {

namespace {

// Base letter of a Latin-1 or Windows-1252 accented letter, lower case.
char32_t baseLower(char32_t c) {
    static const std::u32string_view with = U"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿÇçÑñŠšŽžŸ";
    static const std::u32string_view base = U"aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooooouuuuuuuuyyyccnnsszzy";
    auto p = with.find(c);
    if (p != std::u32string_view::npos) return base[p];
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

int byteOf(char32_t c) {
    int b = detail::cp1252Byte(c);
    return b < 0 ? 0x100 + static_cast<int>(c & 0xFFFF) : b;
}

} // namespace

bool alphabeticalLess(std::string_view a, std::string_view b) {
    std::u32string x = detail::decode(a), y = detail::decode(b);
    std::u32string bx, by;
    for (char32_t c : x) bx += baseLower(c);
    for (char32_t c : y) by += baseLower(c);
    if (bx != by) return bx < by;
    // Same letters: a fixed order by the code-page bytes.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char32_t p, char32_t q) { return byteOf(p) < byteOf(q); });
}

void Items::check(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
}

const std::string& Items::at(int i) const {
    check(i);
    return texts_[static_cast<std::size_t>(i)];
}

void Items::setAt(int i, std::string text) {
    check(i);
    texts_[static_cast<std::size_t>(i)] = std::move(text);
    owner_.itemsChanged();
}

int Items::Data(int i) const {
    check(i);
    return data_[static_cast<std::size_t>(i)];
}

void Items::setData(int i, int data) {
    check(i);
    data_[static_cast<std::size_t>(i)] = data;
    owner_.itemsChanged();
}

int Items::Add(std::string text, int data) {
    int at = Count();
    if (owner_.itemsSorted()) {
        auto it = std::upper_bound(
            texts_.begin(), texts_.end(), text,
            [](const std::string& t, const std::string& e) { return alphabeticalLess(t, e); });
        at = static_cast<int>(it - texts_.begin());
    }
    texts_.insert(texts_.begin() + at, std::move(text));
    data_.insert(data_.begin() + at, data);
    owner_.itemInserted(at);
    return at;
}

void Items::Insert(int i, std::string text, int data) {
    if (owner_.itemsSorted()) throw std::logic_error("Operation not allowed on sorted list");
    if (i < 0 || i > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    texts_.insert(texts_.begin() + i, std::move(text));
    data_.insert(data_.begin() + i, data);
    owner_.itemInserted(i);
}

void Items::Delete(int i) {
    check(i);
    texts_.erase(texts_.begin() + i);
    data_.erase(data_.begin() + i);
    owner_.itemDeleted(i);
}

void Items::Clear() {
    texts_.clear();
    data_.clear();
    owner_.itemsCleared();
}

int Items::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (texts_[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

void Items::setTexts(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& t : texts) Add(t);
}

int Items::sortFollowing(int follow) {
    std::vector<int> order(texts_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int p, int q) {
        return alphabeticalLess(texts_[static_cast<std::size_t>(p)], texts_[static_cast<std::size_t>(q)]);
    });
    std::vector<std::string> t;
    std::vector<int> d;
    int moved = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        auto from = static_cast<std::size_t>(order[k]);
        t.push_back(std::move(texts_[from]));
        d.push_back(data_[from]);
        if (order[k] == follow) moved = static_cast<int>(k);
    }
    texts_ = std::move(t);
    data_ = std::move(d);
    return moved;
}

} // namespace ui
