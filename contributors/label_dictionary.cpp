#include "contributors/label_dictionary.h"

#include <string>

#include "contributors/dictionary_file.h"
#include "contributors/dictionary_name.h"
#include "record/record.h"
#include "text/extract.h"
#include "text/find.h"

namespace bk {
namespace {

DictionaryText LabelDictionary;

}  // namespace

bool LoadLabelDictionary(std::string_view work_dir) {
  return ReloadDictionaryText(LabelDictionary,
                              std::string(work_dir) + std::string(kLabelDictionaryFile));
}

void FreeLabelDictionary() { LabelDictionary = DictionaryText(); }

void LookupLabel() {
  if (!LabelDictionary.has_lines()) return;
  const std::string key = LabelKey(Book[field::Publisher], Book[field::Label]);
  if (const std::size_t position = FindBytes(key, LabelDictionary.text); position > 0) {
    Book[field::Label] = LabelAt(LabelDictionary.text, position, key);
  }
}

// An empty label keys as "|publisher||": a line with an empty label column
// supplies the label for pages that show none.
std::string LabelKey(std::string_view publisher, std::string_view label) {
  return "|" + std::string(publisher) + "|" + NormalizeDictionaryName(label) + "|";
}

std::string LabelAt(std::string_view text, std::size_t position, std::string_view key) {
  return ExtractAfter(text.substr(position - 1), key, "\r\n");
}

}  // namespace bk
