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

#include <optional>
#include <string>
#include <variant>

#include "circuit/circuit_keys.h"
#include "circuit/refusal.h"

namespace vesk {

enum class EditStatus {
    Edited,
    NotANumber,     // the new value is NaN, which no text reads back as
    NotAType,       // a type code that is no whole number in the int range
    NoSuchSection,  // the section index counts past the file's element blocks
    Unreadable,     // the reader refuses the text as it stands
    LineTooLong,    // the edit would move where the reader cuts a line longer
                    // than 1023 characters, and so change other values
};

struct EditResult {
    EditStatus status = EditStatus::Edited;
    std::string message;  // empty when edited, otherwise ready to show
    std::optional<Refusal> unreadable;  // for Unreadable: the reader's own refusal

    bool ok() const { return status == EditStatus::Edited; }
};

// A setting, or one field of one section (counting element blocks from 0).
using EditTarget = std::variant<Setting, SectionField>;

ValuePlace PlaceOf(const EditTarget& target);

// Sets the value named by `target` in `text` to `value`. When edited, the
// reader reads the new text to exactly the values of the old one except that
// one, which it reads as `value` bit for bit. Any refusal leaves `text` as it
// was.
EditResult EditValue(std::string& text, const EditTarget& target, double value);

}  // namespace vesk
