#include "contributors/label_dictionary.h"

#include <string>

#include "contributors/dictionary_file.h"
#include "contributors/dictionary_name.h"
#include "record/record.h"
#include "text/extract.h"
#include "text/find.h"

namespace bk {

bool LoadLabelDictionary(DictionaryText& held, std::string_view work_dir) {
  return ReloadDictionaryText(held, std::string(work_dir) + std::string(kLabelDictionaryFile));
}

void FreeLabelDictionary(DictionaryText& held) { held = DictionaryText(); }

void LookupLabel(TBase& book, const DictionaryText& label_dictionary) {
  if (!label_dictionary.has_lines()) return;
  const std::string key = LabelKey(book[field::Publisher], book[field::Label]);
  if (const std::size_t position = FindBytes(key, label_dictionary.text); position > 0) {
    book[field::Label] = LabelAt(label_dictionary.text, position, key);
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
