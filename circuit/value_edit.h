// Changes one value in the text of a circuit file and keeps every other byte:
// comments, blank lines, line ends, the text after the value word, the other
// sections and the samples.
//
// The line edited is the one whose value the reader keeps (the later one when
// a key is named twice); its value word, up to the next blank or line end, is
// replaced whole. A key the file does not name gets a line of its own, with
// the file's line end (CR LF when its first line ends so): a section's field
// just before the block's "end", or at the end of the text when the file ends
// inside the block; a setting at the top, after the byte-order mark and the
// comment lines that open the file, where the reader is always at top level.
#pragma once

#include <cassert>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "circuit/circuit_keys.h"
#include "circuit/done_or_not.h"
#include "circuit/refusal.h"

namespace vesk {

// Why a value cannot be set, as a kind with its values.
namespace edit_refused {

// The new value is NaN, which no text reads back as.
struct NotANumber {
    friend bool operator==(const NotANumber&, const NotANumber&) = default;
};

// A type code that is no whole number in the int range.
struct NotATypeCode {
    double value = 0.0;
    friend bool operator==(const NotATypeCode&, const NotATypeCode&) = default;
};

// The section index counts past the file's element blocks.
struct NoSuchSection {
    int index = 0;
    int count = 0;  // the element blocks the file holds
    friend bool operator==(const NoSuchSection&, const NoSuchSection&) = default;
};

// The reader refuses the text as it stands.
struct Unreadable {
    Refusal refusal;  // the reader's own refusal
    friend bool operator==(const Unreadable&, const Unreadable&) = default;
};

// The edit would move where the reader cuts a line longer than 1023
// characters, and so change other values.
struct LineTooLong {
    friend bool operator==(const LineTooLong&, const LineTooLong&) = default;
};

}  // namespace edit_refused

using EditRefusal = std::variant<edit_refused::NotANumber, edit_refused::NotATypeCode, edit_refused::NoSuchSection,
                                 edit_refused::Unreadable, edit_refused::LineTooLong>;

// The refusal of a text the reader refuses, for `refusal`.
EditRefusal UnreadableText(const Refusal& refusal);

// The value set, or why it was not.
class EditResult : public DoneOrNot<EditRefusal> {
public:
    using DoneOrNot::DoneOrNot;
    const EditRefusal& refusal() const { return why(); }
};

// A setting, or one field of one section (counting element blocks from 0).
using EditTarget = std::variant<Setting, SectionField>;

ValuePlace PlaceOf(const EditTarget& target);

// Sets the value named by `target` in `text` to `value`. When edited, the
// reader reads the new text to exactly the values of the old one except that
// one, which it reads as `value` bit for bit. Any refusal leaves `text` as it
// was.
EditResult EditValue(std::string& text, const EditTarget& target, double value);

// One value to set.
struct ValueChange {
    EditTarget target;
    double value = 0.0;
};

// Sets several values at once, as EditValue sets one, reading the text twice
// however many they are. The targets must differ from each other; new lines
// for keys the file does not name go in the order of `changes`.
EditResult EditValues(std::string& text, std::span<const ValueChange> changes);

}  // namespace vesk
