#pragma once
// The item list of a list box, combo box or radio group.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text.h"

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
//
// The items stay where they were stored; the list order is held in blocks of their places, each
// place with the head of its item's collation key, so that an item joins a sorted list by binary
// searches over small arrays and a shift inside one block, whatever the length of the list. An
// item of a sorted list gets its collation key once, when it is added. Reading the items one after
// the other, forwards or backwards, costs the same as in an array.
class Items {
public:
    explicit Items(ItemsOwner& owner) : owner_(owner) {}
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    int Count() const { return count_; }
    bool empty() const { return count_ == 0; }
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
    // Every text in list order. Built on demand (a copy of the texts, kept until the next change):
    // code that walks a long list item by item uses Count() and operator[].
    const std::vector<std::string>& texts() const;

    // Used by the owner when its Sorted flag is switched on: sorts the items (stably) and returns
    // the new position of old item `follow`, or -1.
    int sortFollowing(int follow);

private:
    struct Entry {
        std::string text;
        int data = 0;
    };
    static constexpr std::uint32_t none = 0xFFFFFFFF;
    // The first bytes of a collation key, held in its slot as numbers that order as the bytes do
    // (zeros past the key's end): most comparisons end there, without a branch and without
    // reading the rest of the key.
    static constexpr std::size_t headWords = 3;
    static constexpr std::uint32_t headBytes = 8 * headWords;
    // A key that fits in its head is told by its length alone, with this bit.
    static constexpr std::uint32_t shortKey = 0x80000000;
    // One item in the list order: the head of its collation key, its place, and its key: `none`
    // (the item has none, as in a list that was never sorted), shortKey and the key's length,
    // or where the key's record stands in keys_.
    struct Slot {
        std::uint64_t head[headWords];
        std::uint32_t place;
        std::uint32_t key;
    };
    // A run of the list: its cells, and a copy of its last one where a search over the blocks
    // reads it without leaving the array of blocks.
    struct Block {
        std::vector<Slot> cells;
        Slot last{};
        // Returns whether the first byte of the last key changed.
        bool refresh() {
            if (cells.empty()) return false;
            const bool moved = (last.head[0] ^ cells.back().head[0]) >> 56 != 0;
            last = cells.back();
            return moved;
        }
    };
    static constexpr std::size_t blockMax = 64;

    void check(int i) const;
    // The block and the position in it of index i (0 <= i < Count()).
    std::pair<std::size_t, std::size_t> locate(int i) const;
    const Entry& entry(int i) const;
    Slot& slot(int i);
    // A new empty block at position b of blocks_ (the caller sets the starts and the leads).
    Block& newBlock(std::size_t b);
    // The index of the first item of block b.
    int start(std::size_t b) const { return groupStarts_[b / groupBlocks] + inGroup_[b]; }
    // The number of groups of blocks.
    std::ptrdiff_t groups() const {
        return static_cast<std::ptrdiff_t>((blocks_.size() + groupBlocks - 1) / groupBlocks);
    }
    // Sets the starts of block b and the blocks after it from their sizes.
    void restart(std::size_t b);
    // Block b gained `by` items (or lost them): the blocks after it start that much later.
    void grow(std::size_t b, int by);
    // Stores a new item and returns its place.
    std::uint32_t store(std::string text, int data);
    // Makes the collation key of the slot's item: its head in the slot, the rest in a record at
    // the end of keys_ (the key's length, then its bytes past the head, padded with zeros to
    // whole words) unless the head holds it all.
    void makeKey(Slot& s);
    std::uint32_t keyLength(std::uint32_t key) const;
    std::size_t recordSize(std::uint32_t key) const;
    void dropKey(Slot& s);
    // The order of two items; where their heads tie, by the rest of their keys, then their texts.
    bool less(const Slot& a, const Slot& b) const;
    bool tieLess(const Slot& a, const Slot& b) const;
    template <bool exact, class T, class SlotOf>
    std::size_t afterLast(const Slot& s, const T* first, std::size_t n, SlotOf slotOf) const;
    // Inserts at position `at` of block b; splits a full block.
    void insertSlot(std::size_t b, std::size_t at, Slot s);
    void buildLeads();
    // One block more (by 1) or less (by -1) whose last key begins as head0 does.
    void addLead(std::uint64_t head0, int by);
    void changed() { textsValid_ = false; }

    ItemsOwner& owner_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_; // places of deleted items, for reuse
    std::vector<Block> blocks_;       // never empty blocks
    // Where each block starts, in two parts so that an item added or removed moves a few of
    // them whatever the length of the list: the index of the first item of each group of
    // groupBlocks blocks, and the start of each block within its group (both in whole runs of
    // four, the numbers past the blocks unused).
    static constexpr std::size_t groupBlocks = 16;
    std::vector<int> groupStarts_;
    std::vector<int> inGroup_;
    // For each first byte c of a key, the number of blocks whose last key begins with a smaller
    // byte: an item looks for its block among those whose last key begins as its own does.
    // Kept up to date as items join a sorted list; made again after other changes.
    static constexpr std::size_t leads = 260; // 257, in whole runs of four
    int byLead_[leads] = {};
    bool leadsValid_ = false;
    int count_ = 0;
    // The records of the keys side by side, so that adding allocates nothing per item; records
    // of deleted or replaced items are dropped when they fill half of it.
    std::string keys_;
    std::size_t deadKeys_ = 0;
    // The block last located: reading in order finds the next item there or in the next block.
    mutable std::size_t cursorBlock_ = 0;
    mutable std::vector<std::string> texts_;
    mutable bool textsValid_ = true;
};

// The order of sorted list boxes (see text::alphabeticalLess).
using text::alphabeticalLess;

} // namespace ui
