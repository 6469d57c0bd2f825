/*
 * Binds the classes Settings, Section and Circuit and the functions read and write, and converts a
 * Python-side CircuitObject to the analyses' CircuitValues. A CircuitObject keeps its sections as
 * a Python list of Section objects and its waveform as a numpy array. SectionList checks each
 * entry on assignment, and SectionAt checks again whenever ValuesOf copies the entries into a
 * ladder, because the list can be changed in place. file_rows remember each read section's type
 * code and line, and FileRowOf returns a row only while the section at that index still has that
 * type. That check lets WithFileLine put the file's line into a bad-type refusal. Read and Write
 * release the GIL around file access.
 */
#include "python/circuit_bindings.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "circuit/circuit_reader.h"
#include "circuit/circuit_writer.h"
#include "python/circuit_object.h"
#include "python/element_rows.h"
#include "python/float_repr.h"
#include "python/notices.h"
#include "python/numpy_arrays.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace vesk::python {
namespace {

constexpr const char* kSettingsDoc =
    "The six settings of a circuit file, each a float attribute:\n\n"
    "f_min, f_max       Hz, the ends of the file's frequency sweep\n"
    "Y_max, Y_memori    dB, full scale and scale step of the level graph\n"
    "gain_hosei         dB, gain correction of the level and the waveform response\n"
    "sampling_period    microseconds between two samples of the waveform";

constexpr const char* kSectionDoc =
    "One section of the ladder, the input side first.\n\n"
    "kind is the element type code as the file gives it: 1 shunt R, 2 series R,\n"
    "3 shunt C, 4 series L, 5 series parallel L-C, 6 shunt series L-C, 7 shunt L,\n"
    "8 series C; an analysis refuses any other. R (ohms), L1 (henries) and C1\n"
    "(farads) are the values the kind uses. Q_L1, Q_C1 (quality factors, inf:\n"
    "lossless), Q_L1_at_hz, Q_C1_at_hz (where that Q holds, 0: at every\n"
    "frequency) and tol_R, tol_L1, tol_C1 (relative spread; 0: none given, so\n"
    "the yield takes its default; -1: exact, as tol 0%) describe real parts, as\n"
    "the file's Q, at and tol annotations do; the analyses take the losses.";

constexpr const char* kCircuitDoc =
    "A circuit: settings, sections and the input waveform, values one may change.\n\n"
    "settings  vesk.Settings, changed in place: c.settings.f_max = 2e4\n"
    "sections  a list of vesk.Section, input side first: c.sections[2].L1 *= 1.05\n"
    "waveform  float64 numpy array of the input samples (any array-like may be\n"
    "          assigned)\n"
    "source    the file it was read from, as given, which messages name\n\n"
    "vesk.read(path) reads one from a circuit file; Circuit(settings, sections,\n"
    "waveform) builds one.";

// Lists the settings in kSettings order, with a comma before every one but the first.
std::string SettingsRepr(const CircuitSettings& settings) {
    std::string text = "vesk.Settings(";
    for (const Setting setting : kSettings) {
        if (setting != kSettings.front()) text += ", ";
        text += std::string(Keyword(setting)) + '=' + FloatRepr(SettingValue(settings, setting));
    }
    return text + ')';
}

// Compares with !=, so a NaN setting makes two Settings unequal, even to themselves.
bool SameSettings(const CircuitSettings& a, const CircuitSettings& b) {
    for (const Setting setting : kSettings) {
        if (SettingValue(a, setting) != SettingValue(b, setting)) return false;
    }
    return true;
}

// The attributes of real parts are shown only where they differ from an
// ideal part's.
std::string SectionRepr(const Section& section) {
    // A default Section supplies the ideal values. Because the comparison uses !=, a NaN Q is
    // always shown.
    const Section ideal;
    std::string text = "vesk.Section(kind=" + std::to_string(static_cast<int>(section.kind)) + ", R=" +
                       FloatRepr(section.R) + ", L1=" + FloatRepr(section.L1) + ", C1=" + FloatRepr(section.C1);
    const auto add = [&](const char* name, double value, double ideal_value) {
        if (value != ideal_value) text += std::string(", ") + name + "=" + FloatRepr(value);
    };
    add("Q_L1", section.L1_loss.Q, ideal.L1_loss.Q);
    add("Q_L1_at_hz", section.L1_loss.at_hz, ideal.L1_loss.at_hz);
    add("Q_C1", section.C1_loss.Q, ideal.C1_loss.Q);
    add("Q_C1_at_hz", section.C1_loss.at_hz, ideal.C1_loss.at_hz);
    // Tolerances are compared with 0, the "none given" value, so the exact marker -1 is shown.
    add("tol_R", section.tolerance.R, 0.0);
    add("tol_L1", section.tolerance.L1, 0.0);
    add("tol_C1", section.tolerance.C1, 0.0);
    return text + ')';
}

// Raises TypeError for an entry of a circuit's sections that is no Section.
const Section& SectionAt(py::handle entry) {
    // The TypeError names the entry's Python type, for example "not int".
    if (!py::isinstance<Section>(entry)) {
        throw py::type_error("a circuit's sections are vesk.Section objects, not " +
                             py::str(py::type::of(entry).attr("__name__")).cast<std::string>());
    }
    return entry.cast<const Section&>();
}

// A new list of the iterable's entries, each a vesk.Section.
py::list SectionList(const py::iterable& sections) {
    py::list list;
    // Each entry is checked before it is appended. A bad entry raises before the list is returned,
    // so the property setter then leaves the old list in place.
    for (const py::handle entry : sections) {
        SectionAt(entry);
        list.append(entry);
    }
    return list;
}

py::list SectionCopies(const py::list& sections) {
    py::list copies;
    // entry.cast<Section>() copies the value and py::cast makes a new Python object. Edits to a
    // copied section therefore do not reach the original.
    for (const py::handle entry : sections) copies.append(py::cast(entry.cast<Section>()));
    return copies;
}

CircuitObject MakeCircuit(const CircuitSettings* settings, const py::iterable& sections, const py::object& waveform,
                          std::string source) {
    // A null settings pointer gives default CircuitSettings. The waveform accepts any array-like
    // through DoublesOf, and the empty file_rows mean messages carry no file lines.
    return {.settings = settings ? *settings : CircuitSettings{},
            .sections = SectionList(sections),
            .waveform = ArrayOf(DoublesOf(waveform, "waveform")),
            .source = std::move(source),
            .file_rows = {}};
}

CircuitObject DeepCopy(const CircuitObject& circuit) {
    return {.settings = circuit.settings,
            .sections = SectionCopies(circuit.sections),
            .waveform = py::array_t<double>(circuit.waveform.attr("copy")()),
            .source = circuit.source,
            .file_rows = circuit.file_rows};
}

bool SameCircuit(const CircuitObject& a, const CircuitObject& b) {
    // Source and file_rows are not compared. ValuesOf raises TypeError for a non-Section entry, so
    // == can raise.
    return SameSettings(a.settings, b.settings) && ValuesOf(a) == ValuesOf(b);
}

std::string CircuitRepr(const CircuitObject& circuit) {
    // The source is shown through Python's repr of the string, quotes and escapes included.
    return "<vesk.Circuit from " + py::repr(py::str(circuit.source)).cast<std::string>() + ": " +
           std::to_string(circuit.sections.size()) + " sections, " + std::to_string(circuit.waveform.size()) +
           " samples>";
}

CircuitObject Read(const std::filesystem::path& path) {
    const std::string name = path.string();
    // A new record for each call, so nothing carries over between reads. The file is read with the
    // GIL released.
    const auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = [&] {
        const py::gil_scoped_release unlocked;
        return ReadCircuitFile(name, *record);
    }();
    // A refusal raises before any warning is issued, so warnings appear only for files that are
    // read.
    if (!result.ok()) RaiseRefused(CommandLineText(name, result.refusal()));
    for (const Warning& warning : result.warnings()) Warn(CommandLineText(name, warning));
    return CircuitOf(*record, name);
}

void Write(const CircuitObject& circuit, const std::filesystem::path& path) {
    const CircuitValues values = ValuesOf(circuit);
    // The element rows are built from the circuit together with its ladder as ValuesOf sees it,
    // and the text is produced before any file is touched.
    const std::vector<CircuitElement> rows = ElementRowsOf(circuit, values.ladder);
    const WriteResult text = WriteCircuitText(circuit.settings, rows, values.waveform.samples);
    if (!text.ok()) RaiseRefused(CommandLineText(text.refusal()));
    const std::string name = path.string();
    const OutputResult written = [&] {
        const py::gil_scoped_release unlocked;
        // The file is written only after the whole text exists, and the GIL is released for the
        // writing.
        return WriteOutputFile(name, text.text());
    }();
    if (written.ok()) return;
    const OutputFailure& failure = written.failure();
    // A (errno, message, filename) tuple lets Python's OSError fill errno, strerror and filename
    // and pick a subclass such as FileNotFoundError. error_already_set then carries the set error
    // out.
    PyErr_SetObject(PyExc_OSError, py::make_tuple(failure.error_number, OutputFailureText(failure), name).ptr());
    throw py::error_already_set();
}

void AddSettings(py::module_& module) {
    py::class_<CircuitSettings> settings(module, "Settings", kSettingsDoc);
    // Every keyword defaults to 0, so Settings() gives all six settings as 0.
    settings.def(py::init([](double f_min, double f_max, double Y_max, double Y_memori, double gain_hosei,
                             double sampling_period) {
                     return CircuitSettings{f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period};
                 }),
                 "f_min"_a = 0.0, "f_max"_a = 0.0, "Y_max"_a = 0.0, "Y_memori"_a = 0.0, "gain_hosei"_a = 0.0,
                 "sampling_period"_a = 0.0, "Settings with the given values, 0 for those not given.");
    settings.def_readwrite("f_min", &CircuitSettings::f_min, "Hz, left end of the file's frequency sweep.")
        .def_readwrite("f_max", &CircuitSettings::f_max, "Hz, right end of the file's frequency sweep.")
        .def_readwrite("Y_max", &CircuitSettings::Y_max, "dB, vertical full scale of the level graph.")
        .def_readwrite("Y_memori", &CircuitSettings::Y_memori, "dB, step between the level graph's scale marks.")
        .def_readwrite("gain_hosei", &CircuitSettings::gain_hosei, "dB, gain correction.")
        .def_readwrite("sampling_period", &CircuitSettings::sampling_period,
                       "Microseconds between two samples of the waveform.")
        .def("__repr__", &SettingsRepr)
        .def(
            "__eq__", [](const CircuitSettings& a, const CircuitSettings& b) { return SameSettings(a, b); },
            py::is_operator())
        .def("__copy__", [](const CircuitSettings& s) { return s; })
        .def("__deepcopy__", [](const CircuitSettings& s, const py::dict&) { return s; }, "memo"_a);
}

void AddSection(py::module_& module) {
    py::class_<Section> section(module, "Section", kSectionDoc);
    // The keyword defaults for the Q values come from a default Section, so omitting them gives
    // ideal parts.
    const Section ideal;
    section.def(py::init([](int kind, double R, double L1, double C1, double Q_L1, double Q_L1_at_hz, double Q_C1,
                            double Q_C1_at_hz, double tol_R, double tol_L1, double tol_C1) {
                    // The kind is cast without a range check; an invalid code is stored and left
                    // for an analysis to refuse.
                    return Section{static_cast<ElementType>(kind), R,  L1, C1, {Q_L1, Q_L1_at_hz}, {Q_C1, Q_C1_at_hz},
                                   {tol_R, tol_L1, tol_C1}};
                }),
                "kind"_a, "R"_a = 0.0, "L1"_a = 0.0, "C1"_a = 0.0, "Q_L1"_a = ideal.L1_loss.Q,
                "Q_L1_at_hz"_a = 0.0, "Q_C1"_a = ideal.C1_loss.Q, "Q_C1_at_hz"_a = 0.0, "tol_R"_a = 0.0,
                "tol_L1"_a = 0.0, "tol_C1"_a = 0.0, "A section of the given kind; values not given are 0, parts ideal.");
    section
        .def_property(
            "kind", [](const Section& s) { return static_cast<int>(s.kind); },
            [](Section& s, int kind) { s.kind = static_cast<ElementType>(kind); },
            "Element type code, 1 to 8 when valid.")
        .def_readwrite("R", &Section::R, "Ohms.")
        .def_readwrite("L1", &Section::L1, "Henries.")
        .def_readwrite("C1", &Section::C1, "Farads.")
        .def_property(
            "Q_L1", [](const Section& s) { return s.L1_loss.Q; }, [](Section& s, double q) { s.L1_loss.Q = q; },
            "Quality factor of L1; inf: lossless, or an analysis' inductor_q where the file's line gave no Q.")
        .def_property(
            "Q_L1_at_hz", [](const Section& s) { return s.L1_loss.at_hz; },
            [](Section& s, double hz) { s.L1_loss.at_hz = hz; }, "Hz where L1's Q holds; 0: at every frequency.")
        .def_property(
            "Q_C1", [](const Section& s) { return s.C1_loss.Q; }, [](Section& s, double q) { s.C1_loss.Q = q; },
            "Quality factor of C1; inf: lossless, or an analysis' capacitor_q where the file's line gave no Q.")
        .def_property(
            "Q_C1_at_hz", [](const Section& s) { return s.C1_loss.at_hz; },
            [](Section& s, double hz) { s.C1_loss.at_hz = hz; }, "Hz where C1's Q holds; 0: at every frequency.")
        .def_property(
            "tol_R", [](const Section& s) { return s.tolerance.R; }, [](Section& s, double t) { s.tolerance.R = t; },
            "Relative spread of R; 0: none given (the yield takes its default), -1: exact (tol 0%).")
        .def_property(
            "tol_L1", [](const Section& s) { return s.tolerance.L1; }, [](Section& s, double t) { s.tolerance.L1 = t; },
            "Relative spread of L1; 0: none given, -1: exact.")
        .def_property(
            "tol_C1", [](const Section& s) { return s.tolerance.C1; }, [](Section& s, double t) { s.tolerance.C1 = t; },
            "Relative spread of C1; 0: none given, -1: exact.")
        .def("__repr__", &SectionRepr)
        .def("__eq__", [](const Section& a, const Section& b) { return a == b; }, py::is_operator())
        .def("__copy__", [](const Section& s) { return s; })
        .def("__deepcopy__", [](const Section& s, const py::dict&) { return s; }, "memo"_a);
}

void AddCircuit(py::module_& module) {
    py::class_<CircuitObject> circuit(module, "Circuit", kCircuitDoc);
    circuit.def(py::init(&MakeCircuit), "settings"_a = py::none(), "sections"_a = py::tuple(),
                "waveform"_a = py::tuple(), "source"_a = kUnreadSource,
                "A circuit of the given settings (all 0 when None), sections and waveform samples.");
    circuit.def_readwrite("settings", &CircuitObject::settings, "The six settings (vesk.Settings).")
        .def_property(
            "sections", [](const CircuitObject& c) { return c.sections; },
            [](CircuitObject& c, const py::iterable& sections) { c.sections = SectionList(sections); },
            "The sections (a list of vesk.Section), input side first.")
        .def_property(
            "waveform", [](const CircuitObject& c) { return c.waveform; },
            [](CircuitObject& c, const py::object& samples) { c.waveform = ArrayOf(DoublesOf(samples, "waveform")); },
            "The input waveform's samples (float64 numpy array).")
        .def_readwrite("source", &CircuitObject::source, "The file it was read from, as given, which messages name.")
        .def("write", &Write, "path"_a,
             "Writes the circuit file of the circuit to path, whole or not at all.\n\n"
             "Each section's Q, at and tol annotations state its losses and tolerances,\n"
             "so vesk.read of the file gives back every value bit for bit; a tolerance\n"
             "that no percentage gives exactly (0.013, say) is written as the nearest,\n"
             "with a vesk.VeskWarning. Raises vesk.RefusedError for a NaN value, a loss\n"
             "or tolerance no annotation states (a Q not above 0, say) or more sections\n"
             "or samples than a file may hold, OSError when the file cannot be written.")
        .def("copy", &DeepCopy, "A copy with its own settings, sections and waveform.")
        .def("__copy__", &DeepCopy)
        .def("__deepcopy__", [](const CircuitObject& c, const py::dict&) { return DeepCopy(c); }, "memo"_a)
        .def("__eq__", &SameCircuit, py::is_operator())
        .def("__repr__", &CircuitRepr);
}

}  // namespace

CircuitObject CircuitOf(const CircuitDescription& record, std::string source) {
    CircuitValues values = CircuitValuesOf(record);
    py::list sections;
    for (const Section& section : values.ladder.sections) sections.append(py::cast(section));
    // One row per element of the record, up to element_count, keeping its type code, its type line
    // and whether its line gave a Q for L1 or C1.
    std::vector<FileRow> file_rows;
    for (int i = 0; i < record.element_count; ++i) {
        const CircuitElement& row = record.elements[i];
        file_rows.push_back({.type = row.type,
                             .type_line = row.type_line,
                             .gives_L1_q = row.L1_note.q.has_value(),
                             .gives_C1_q = row.C1_note.q.has_value()});
    }
    return {.settings = SettingsOf(record),
            .sections = std::move(sections),
            .waveform = ArrayOf(std::move(values.waveform.samples)),
            .source = std::move(source),
            .file_rows = std::move(file_rows)};
}

Refusal WithFileLine(const CircuitObject& circuit, Refusal refusal) {
    // Only a bad element type refusal gets a line, and only when the row still matches the refused
    // code.
    if (auto* bad_type = std::get_if<refused::BadElementType>(&refusal)) {
        const FileRow* row = FileRowOf(circuit, static_cast<std::size_t>(bad_type->index));
        if (row != nullptr && row->type == bad_type->code) bad_type->line_number = row->type_line;
    }
    return refusal;
}

const FileRow* FileRowOf(const CircuitObject& circuit, std::size_t index) {
    // Sections may have been added or removed since the read, so an index beyond either list has
    // no row.
    if (index >= circuit.file_rows.size() || index >= circuit.sections.size()) return nullptr;
    const FileRow& row = circuit.file_rows[index];
    // The file row counts only while the section's current kind equals the type the file gave.
    return static_cast<int>(SectionAt(circuit.sections[index]).kind) == row.type ? &row : nullptr;
}

CircuitValues ValuesOf(const CircuitObject& circuit) {
    CircuitValues values;
    values.ladder.sections.reserve(circuit.sections.size());
    // Each entry is checked and copied, so the ladder is independent of later edits to the Python
    // list.
    for (const py::handle entry : circuit.sections) {
        values.ladder.sections.push_back(SectionAt(entry));
    }
    const py::array_t<double>& samples = circuit.waveform;
    // The samples are copied into the waveform together with the sampling period in microseconds.
    values.waveform = {{samples.data(), samples.data() + samples.size()}, circuit.settings.sampling_period};
    values.plot = {circuit.settings.Y_max, circuit.settings.Y_memori, circuit.settings.gain_hosei};
    values.file_sweep = {circuit.settings.f_min, circuit.settings.f_max};
    return values;
}

void AddCircuitClasses(py::module_& module) {
    AddSettings(module);
    AddSection(module);
    AddCircuit(module);
}

void AddCircuitFileFunctions(py::module_& module) {
    module.def("read", &Read, "path"_a,
               "Reads the circuit file at path (str or os.PathLike) into a new vesk.Circuit.\n\n"
               "Every read starts from a fresh record: nothing carries over from an earlier\n"
               "one. What the command line warns about is issued as vesk.VeskWarning; a\n"
               "file it refuses raises vesk.RefusedError with its message.");
}

}  // namespace vesk::python
