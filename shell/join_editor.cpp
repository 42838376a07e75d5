/*
 * Edits the shell's one join record through a menu and passes its encoded bytes to the join tool.
 * Markings write column ranges into the record, and a marking can move a sample on to a later line
 * of its file. The three file names enter the record only when Run is chosen, after each has been
 * accepted. The preview is made from the same record and samples that the menu rows work on.
 */
#include "shell/join_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/field_sub_menu.h"
#include "shell/marking.h"
#include "shell/samples.h"

namespace ledgra {
namespace {

class JoinEditor : public RecordEditor<JoinRecord> {
 public:
  explicit JoinEditor(Shell& shell)
      : RecordEditor(shell, ToolId::join, shell.joinRecord, kMenuListX, "Options") {}

 private:
  // B is checked only once A has passed.
  bool inputsOpen() override {
    return requireInput(state_, state_.inputA) && requireInput(state_, state_.inputB);
  }

  void resetRecord() override {
    RecordEditor::resetRecord();
    // This comes after the base reset so that a newly opened editor starts from many to one.
    record_.joinMethod = JoinRecord::kManyToOne;
  }

  MenuRows menuRows() override {
    // The Run row turns the result round: a refused name gives true, which keeps this menu open.
    return {stayingRow(" Key flds", [this] { markKeys(); }),
            stayingRow(" A Output flds ", [this] { editFields(record_.fieldsA, state_.sampleA, state_.inputA); }),
            stayingRow(" B Output flds", [this] { editFields(record_.fieldsB, state_.sampleB, state_.inputB); }),
            stayingRow(" Join method", [this] { chooseMethod(); }),
            loadRow(/*sayLoaded=*/true),
            {" Run ZvJoin", [this] { return !saveAndRun(); }}};
  }

  // A's key, then B's; a cancelled marking of A still offers B's.
  void markKeys() {
    ColumnRange key;
    if (markColumnsInto(key, state_, state_.sampleA, state_.inputA)) {
      record_.keyStartA = key.start;
      record_.keyLengthA = key.length;
    }
    if (markColumnsInto(key, state_, state_.sampleB, state_.inputB)) {
      record_.keyStartB = key.start;
      record_.keyLengthB = key.length;
    }
  }

  // The output fields of one input, marked on its own sample.
  void editFields(std::vector<ColumnRange>& fields, std::string& sample, InputFile& file) {
    // The sample is captured by reference, so the listed texts follow it when a marking reads a
    // further line.
    EntryListActions<ColumnRange> actions(
        fields, [&sample](const ColumnRange& range) { return sampleText(range, sample); },
        [&](ColumnRange& range) { return markColumnsInto(range, state_, sample, file); });
    runFieldSubMenu(shell_, actions.rows(),
                    [this] { state_.previewLine = joinPreview(record_, state_.sampleA, state_.sampleB); });
  }

  // Esc keeps the method as it was.
  void chooseMethod() {
    const int line = chooseFromList(kChoiceListX, kChoiceListY, "Join Method",
                                    {" 0 No keys", " 1 Many to one", " 2 Many to many  "});
    // Lines count from 1 and 0 is Esc, so the third line is stored as 2.
    if (line != 0) record_.joinMethod = static_cast<uint8_t>(line - 1);
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  bool saveAndRun() {
    // No name is assigned until all three are accepted, so a refusal leaves the record's names
    // unchanged.
    const auto output = fileNameForRecord(outputOrConsole(state_.outputName));
    if (!output) return false;
    const auto inputA = fileNameForRecord(state_.fileNameA);
    if (!inputA) return false;
    const auto inputB = fileNameForRecord(state_.fileNameB);
    if (!inputB) return false;
    record_.outputFile = *output;
    record_.inputFile = *inputA;
    record_.inputFileB = *inputB;
    return saveDirectiveAndRun(shell_, record_.encode(), tool_);
  }
};

}  // namespace

// The limit applies to the joined text, so a long A part takes room from B.
std::string joinPreview(const JoinRecord& record, const std::string& sampleA, const std::string& sampleB) {
  return (fieldTextsPreview(record.fieldsA, sampleA, "") + fieldTextsPreview(record.fieldsB, sampleB, ""))
      .substr(0, kMaxShellText);
}

void runJoinEditor(Shell& shell) { JoinEditor(shell).run(); }

}  // namespace ledgra
