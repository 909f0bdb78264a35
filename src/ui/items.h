#pragma once
// The item list of a list box, combo box or radio group.
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Receives the structural changes of an Items list (its owning control keeps its selection right).
class ItemsOwner {
public:
    virtual void itemInserted(int index) = 0;
    virtual void itemDeleted(int index) = 0;
    virtual void itemsCleared() = 0;
    virtual void itemsChanged() = 0; // texts or data changed, or the order
    virtual bool itemsSorted() const = 0;

protected:
    ~ItemsOwner() = default;
};

// Texts are kept byte for byte: empty texts, blanks and duplicates survive. Each item carries an
// integer data tag (0 unless given) that stays with its text through sorting and deletions.
// Reading or writing a bad index throws std::out_of_range ("List index out of bounds (i)").
class Items {
public:
    explicit Items(ItemsOwner& owner) : owner_(owner) {}
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    int Count() const { return static_cast<int>(texts_.size()); }
    bool empty() const { return texts_.empty(); }
    const std::string& operator[](int i) const { return at(i); }
    const std::string& at(int i) const;
    // Replaces the text in place (also in a sorted list); the data tag stays.
    void setAt(int i, std::string text);
    int Data(int i) const;
    void setData(int i, int data);

    // Appends, or in a sorted list inserts at its alphabetical place after any equal texts;
    // returns the index the item got.
    int Add(std::string text, int data = 0);
    // Inserts before position i (i == Count() appends). Not allowed on a sorted list
    // (std::logic_error).
    void Insert(int i, std::string text, int data = 0);
    // Removes one item; a list box or combo box whose selected item goes loses its selection.
    void Delete(int i);
    // Removes every item; the selection goes too.
    void Clear();
    // First item with exactly this text, or -1.
    int IndexOf(std::string_view text) const;

    // Replaces every item (data 0), as a design value would.
    void setTexts(const std::vector<std::string>& texts);
    const std::vector<std::string>& texts() const { return texts_; }

    // Used by the owner when its Sorted flag is switched on: sorts the items (stably) and returns
    // the new position of old item `follow`, or -1.
    int sortFollowing(int follow);

private:
    void check(int i) const;

    ItemsOwner& owner_;
    std::vector<std::string> texts_;
    std::vector<int> data_;
};

// The order of sorted list boxes: case-insensitive, accented letters beside their base letter;
// texts that differ only in case or accents keep a fixed order by their Windows-1252 bytes.
bool alphabeticalLess(std::string_view a, std::string_view b);
// The letter a character stands for in that order: lower case, without its accent ('É' gives 'e').
char32_t baseLetter(char32_t c);

} // namespace ui
