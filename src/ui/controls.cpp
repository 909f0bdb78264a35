/*
 * Keeps the state of the form controls and reports each accepted change through changed(), running
 * the bound handler where a control has one for that write. Code writes pass through the setters;
 * typing and erasing in edits pass through virtual keystroke and eraseRange, which fire no handler
 * and only return whether Text changed. Lists, combos and radio groups own an item list that calls
 * back on inserts, deletes and clears, so the selected index follows its item. The design methods
 * at the end replay a Design record through these same setters, so their order of calls matters
 * and handlers already bound can run.
 */
#include "ui/controls.h"

#include <algorithm>

#include "text/text.h"

namespace ui {

// --- Label, buttons ---

void Label::setCaption(std::string c) {
    // Compared before the move, so writing the same caption again sends no change notice.
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void Label::setWordWrap(bool w) {
    if (wordWrap_ == w) return;
    wordWrap_ = w;
    changed(Property::Appearance);
}

void Label::setDragSource(bool d) {
    if (dragSource_ == d) return;
    dragSource_ = d;
    changed(Property::Appearance);
}

void Label::placeOver(const Control& fixedPitch, int column) {
    // Only the address is kept: the label does not own the control, which has to stay alive as
    // long as over() is used.
    over_ = &fixedPitch;
    overColumn_ = column < 0 ? 0 : column;
    changed(Property::Layout);
}

void Button::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void Button::setDefault(bool d) {
    if (default_ == d) return;
    default_ = d;
    changed(Property::Appearance);
}

void Button::setCancel(bool c) {
    if (cancel_ == c) return;
    cancel_ = c;
    changed(Property::Appearance);
}

void Button::Click() {
    if (OnClick) OnClick(this);
}

void BitBtn::setGlyph(std::string g) {
    if (glyph_ == g) return;
    glyph_ = std::move(g);
    changed(Property::Appearance);
}

// --- Edit ---

void Edit::setText(std::string_view t) {
    // The old text is copied first because store() may be the mask version, which rewrites the
    // cells as it computes the new Text.
    std::string before = text_;
    text_ = store(t);
    selStart_ = 0;
    selLength_ = 0;
    changed(Property::Text);
    // The handler comes last, once text, cursor and notice are settled, so it can write this edit
    // again without anything here overwriting its result.
    if (text_ != before && OnChange) OnChange(this);
}

void Edit::setMaxLength(int n) {
    if (maxLength_ == n) return;
    // Text already held is not cut here; the limit is applied by the next store() or keystroke.
    maxLength_ = std::max(0, n);
    changed(Property::Mask);
}

std::string Edit::store(std::string_view t) {
    if (maxLength_ > 0) return text::cut(t, maxLength_);
    return std::string(t);
}

int Edit::length() const {
    return text::length(text_);
}

void Edit::setTextSilently(std::string t) {
    text_ = std::move(t);
    changed(Property::Text);
}

void Edit::moveCursor(int pos, int selLength) {
    int n = length();
    selStart_ = std::clamp(pos, 0, n);
    // The selection is limited to what follows the cursor: with 5 characters, position 4 and
    // length 3 give a selection of 1.
    selLength_ = std::clamp(selLength, 0, n - selStart_);
    changed(Property::Text);
}

bool Edit::typeKey(char32_t c) {
    return keystroke(c);
}

bool Edit::keystroke(char32_t c) {
    if (!text::typable(c)) return false;
    std::u32string u = text::decode(text_);
    // Cursor and limit count characters, not UTF-8 bytes, hence the decoded copy. The start is
    // capped at its size because erase throws when it begins past the end.
    auto from = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(u.size())));
    auto count = static_cast<std::size_t>(selLength_);
    u.erase(from, count);
    // Tested after the selection is removed, so a full edit still accepts a character that
    // replaces one. The removal touched only the local copy, so a refusal leaves Text and
    // selection intact.
    if (maxLength_ > 0 && static_cast<int>(u.size()) >= maxLength_) return false;
    u.insert(u.begin() + static_cast<std::ptrdiff_t>(from), c);
    std::string before = text_;
    // With "abcd", cursor 1 and selection 2, typing x gives "axd" and cursor 2. The cursor is set
    // before setTextSilently so that it already fits the text when changed() runs.
    selStart_ = static_cast<int>(from) + 1;
    selLength_ = 0;
    setTextSilently(text::encode(u));
    return text_ != before;
}

bool Edit::eraseRange(int from, int to) {
    std::u32string u = text::decode(text_);
    std::string before = text_;
    from = std::clamp(from, 0, static_cast<int>(u.size()));
    // The lower bound is the clamped start, so a reversed range such as 3 to 1 erases nothing
    // instead of giving a negative count.
    to = std::clamp(to, from, static_cast<int>(u.size()));
    u.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    selStart_ = from;
    selLength_ = 0;
    setTextSilently(text::encode(u));
    return text_ != before;
}

bool Edit::backspaceKey() {
    if (selLength_ > 0) return eraseRange(selStart_, selStart_ + selLength_);
    if (selStart_ == 0) return false;
    // Goes through the virtual eraseRange, so under a mask it empties the position before the
    // cursor and steps back onto it. If that position was already unfilled the cursor still moves,
    // but the result is false.
    return eraseRange(selStart_ - 1, selStart_);
}

bool Edit::deleteKey() {
    if (selLength_ > 0) return eraseRange(selStart_, selStart_ + selLength_);
    if (selStart_ >= length()) return false;
    return eraseRange(selStart_, selStart_ + 1);
}

// --- MaskEdit ---

void MaskEdit::setEditMask(std::string_view m) {
    Mask parsed = Mask::parse(m); // throws before anything changes
    mask_ = std::move(parsed);
    maskText_ = std::string(m);
    // One cell per position, all unfilled; store() and the key methods index cells_ on the
    // strength of this match with mask_.size().
    cells_.assign(static_cast<std::size_t>(mask_.size()), U'\0');
    maxLength_ = mask_.size();
    selStart_ = 0;
    selLength_ = 0;
    text_ = mask_.empty() ? std::string() : textOfPositions();
    changed(Property::Mask);
    changed(Property::Text);
}

int MaskEdit::length() const {
    return mask_.empty() ? Edit::length() : mask_.size();
}

bool MaskEdit::filled(int i) const {
    if (mask_.empty()) return i >= 0 && i < Edit::length();
    // A written or typed space counts as filled, since only U'\0' marks an empty cell; Text alone
    // cannot tell the two apart.
    return i >= 0 && i < mask_.size() && cells_[static_cast<std::size_t>(i)] != U'\0';
}

// Cells 1, unfilled, 2, unfilled read as "1 2 " when the mask saves blanks and as "1 2" when it
// does not.
std::string MaskEdit::textOfPositions() const {
    std::u32string out;
    if (mask_.saveBlanks) {
        for (char32_t c : cells_) out += c == U'\0' ? U' ' : c;
    } else {
        // Unfilled positions at the end are dropped; one inside the text reads as a blank.
        std::size_t end = cells_.size();
        while (end > 0 && cells_[end - 1] == U'\0') --end;
        for (std::size_t i = 0; i < end; ++i) out += cells_[i] == U'\0' ? U' ' : cells_[i];
    }
    return text::encode(out);
}

std::string MaskEdit::EditText() const {
    if (mask_.empty()) return text_;
    std::u32string out;
    for (char32_t c : cells_) out += c == U'\0' ? mask_.blank : c;
    return text::encode(out);
}

std::string MaskEdit::store(std::string_view t) {
    if (mask_.empty()) return Edit::store(t);
    std::u32string u = text::decode(t);
    std::size_t limit = cells_.size();
    if (maxLength_ > 0) limit = std::min(limit, static_cast<std::size_t>(maxLength_));
    // Emptied first so that a shorter text leaves nothing of the previous one behind. With 4
    // positions and MaxLength 2, "123" fills two cells and the rest is dropped.
    std::fill(cells_.begin(), cells_.end(), U'\0');
    for (std::size_t i = 0; i < std::min(limit, u.size()); ++i) cells_[i] = u[i];
    return textOfPositions();
}

bool MaskEdit::keystroke(char32_t c) {
    if (mask_.empty()) return Edit::keystroke(c);
    int p = selStart_;
    // After the last position is typed the cursor stands one past the cells, so these checks have
    // to come before any write to cells_.
    if (!mask_.accepts(p, c)) return false;
    if (maxLength_ > 0 && p >= maxLength_) return false;
    // Selected cells are emptied but nothing shifts left: cells 1 2 3 with the first two selected
    // become 9, unfilled, 3 when 9 is typed.
    for (int i = selStart_; i < selStart_ + selLength_ && i < mask_.size(); ++i)
        cells_[static_cast<std::size_t>(i)] = U'\0';
    cells_[static_cast<std::size_t>(p)] = c;
    std::string before = text_;
    selStart_ = p + 1;
    selLength_ = 0;
    setTextSilently(textOfPositions());
    return text_ != before;
}

bool MaskEdit::eraseRange(int from, int to) {
    if (mask_.empty()) return Edit::eraseRange(from, to);
    from = std::clamp(from, 0, mask_.size());
    to = std::clamp(to, from, mask_.size());
    // Positions are emptied in place, so characters after the range keep their places, unlike in a
    // plain edit.
    for (int i = from; i < to; ++i) cells_[static_cast<std::size_t>(i)] = U'\0';
    std::string before = text_;
    selStart_ = from;
    selLength_ = 0;
    setTextSilently(textOfPositions());
    return text_ != before;
}

// --- ListBox ---

void ListBox::setItemIndex(int i) {
    // Normalised before the comparison, so an out-of-range index on a list with no selection
    // counts as no change.
    if (i < 0 || i >= items_.Count()) i = -1;
    if (itemIndex_ == i) return;
    itemIndex_ = i;
    changed(Property::ItemIndex);
}

void ListBox::setSorted(bool s) {
    if (sorted_ == s) return;
    sorted_ = s;
    // Sorting moves items, so the index is replaced by the one the sort hands back. Switching
    // Sorted off leaves the present order alone.
    if (s) itemIndex_ = items_.sortFollowing(itemIndex_);
    changed(Property::Items);
}

void ListBox::setItemHeight(int px) {
    itemHeight_ = px;
    changed(Property::Layout);
}

int ListBox::typeAheadIndex(char32_t key, int from) const {
    const int n = items_.Count();
    const char32_t letter = text::baseLetter(key);
    for (int k = 1; k <= n; ++k) {
        // Starts after `from` and wraps, testing `from` itself last: with 3 items and from 2 the
        // order is 0, 1, 2. With from -1 it starts at 0; an empty list skips the loop, so there is
        // no division by zero.
        const int i = ((from < 0 ? -1 : from) + k) % n;
        const std::string& t = items_[i];
        std::size_t first = 0;
        if (!t.empty() && text::baseLetter(text::next(t, first)) == letter) return i;
    }
    return -1;
}

void ListBox::itemInserted(int index) {
    // An insert at the selected index pushes that item down too, so 2 becomes 3. No selection
    // stays -1, being below every valid index.
    if (itemIndex_ >= index) ++itemIndex_;
    changed(Property::Items);
}

void ListBox::itemDeleted(int index) {
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    changed(Property::Items);
}

void ListBox::itemsCleared() {
    itemIndex_ = -1;
    changed(Property::Items);
}

void ListBox::itemsChanged() {
    changed(Property::Items);
}

// --- ComboBox ---

void ComboBox::setItemIndex(int i) {
    if (i < 0 || i >= items_.Count()) i = -1;
    if (itemIndex_ == i) return;
    itemIndex_ = i;
    changed(Property::ItemIndex);
}

std::string ComboBox::Text() const {
    // Indexing relies on the item callbacks below keeping itemIndex_ within the list.
    return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

void ComboBox::itemInserted(int index) {
    if (itemIndex_ >= index) ++itemIndex_;
    changed(Property::Items);
}

void ComboBox::itemDeleted(int index) {
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    changed(Property::Items);
}

void ComboBox::itemsCleared() {
    itemIndex_ = -1;
    changed(Property::Items);
}

void ComboBox::itemsChanged() {
    changed(Property::Items);
}

// --- CheckBox ---

void CheckBox::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void CheckBox::setChecked(bool c) {
    if (checked_ == c) return;
    // Stored before OnClick runs, so a handler that writes the same state again returns at once
    // instead of recursing.
    checked_ = c;
    changed(Property::Checked);
    if (OnClick) OnClick(this);
}

// --- RadioGroup ---

void RadioGroup::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void RadioGroup::setItemIndex(int i) {
    if (i < 0 || i >= items_.Count()) i = -1;
    if (itemIndex_ == i) return;
    itemIndex_ = i;
    changed(Property::ItemIndex);
    if (i >= 0 && OnClick) OnClick(this);
}

void RadioGroup::setColumns(int n) {
    columns_ = std::max(1, n);
    changed(Property::Layout);
}

void RadioGroup::itemInserted(int index) {
    // Adjusts the field directly rather than through setItemIndex, because the same item stays
    // chosen and OnClick must not run.
    if (itemIndex_ >= index) ++itemIndex_;
    changed(Property::Items);
}

void RadioGroup::itemDeleted(int index) {
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    changed(Property::Items);
}

void RadioGroup::itemsCleared() {
    itemIndex_ = -1;
    changed(Property::Items);
}

void RadioGroup::itemsChanged() {
    changed(Property::Items);
}

// --- GroupBox ---

void GroupBox::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

} // namespace ui

// --- Design values ---

namespace ui {

namespace {

template <class C> void designCaption(C& c, const Design& d) {
    if (!d.caption.empty()) c.setCaption(d.caption);
}

// Items go in before the index, since setItemIndex checks against the current count: index 1 on a
// still empty list would turn into -1.
template <class C> void designItems(C& c, Items& items, const Design& d) {
    if (!d.items.empty()) items.setTexts(d.items);
    if (d.itemIndex != -1) c.setItemIndex(d.itemIndex);
}

} // namespace

void Label::design(const Design& d) {
    Control::design(d);
    designCaption(*this, d);
    // Flags are only ever switched on here; a false in the record leaves the current setting as it
    // is.
    if (d.wordWrap) setWordWrap(true);
    if (d.dragSource) setDragSource(true);
    if (d.over != nullptr) placeOver(*d.over, d.overColumn);
}

void Button::design(const Design& d) {
    Control::design(d);
    designCaption(*this, d);
    if (d.isDefault) setDefault(true);
    if (d.isCancel) setCancel(true);
}

void BitBtn::design(const Design& d) {
    Button::design(d);
    if (!d.glyph.empty()) setGlyph(d.glyph);
}

void Edit::design(const Design& d) {
    Control::design(d);
    if (d.maxLength != 0) setMaxLength(d.maxLength);
}

void MaskEdit::design(const Design& d) {
    Control::design(d);
    if (!d.mask.empty()) {
        setEditMask(d.mask);
        if (d.widthChars == 0) setWidthChars(mask_.size());
    }
    // Has to follow setEditMask, which resets the limit to the number of positions: a 4-position
    // mask with maxLength 2 ends at 2.
    if (d.maxLength != 0) setMaxLength(d.maxLength);
}

void ListBox::design(const Design& d) {
    Control::design(d);
    // Set before the items are filled, so itemsSorted() already answers true during the fill;
    // itemIndex then refers to the list as it stands afterwards.
    if (d.sorted) setSorted(true);
    if (d.itemHeight != 0) setItemHeight(d.itemHeight);
    designItems(*this, items_, d);
}

void ComboBox::design(const Design& d) {
    Control::design(d);
    designItems(*this, items_, d);
}

void CheckBox::design(const Design& d) {
    Control::design(d);
    designCaption(*this, d);
    if (d.checked) setChecked(true);
}

void RadioGroup::design(const Design& d) {
    Control::design(d);
    designCaption(*this, d);
    if (d.columns != 1) setColumns(d.columns);
    // Left to the end so that an OnClick run by the initial index finds caption, columns and items
    // in place.
    designItems(*this, items_, d);
}

void GroupBox::design(const Design& d) {
    Control::design(d);
    designCaption(*this, d);
}

} // namespace ui
