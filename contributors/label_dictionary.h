#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "contributors/dictionary_file.h"
#include "record/record.h"

namespace bk {

inline constexpr std::string_view kLabelDictionaryFile = "LabelsDB.dat";

// Replaces the held label dictionary by work_dir + "LabelsDB.dat" (empty
// when missing); returns whether the file existed.
bool LoadLabelDictionary(DictionaryText& held, std::string_view work_dir);
void FreeLabelDictionary(DictionaryText& held);
// Replaces book[Label] by the dictionary's label for Publisher and Label.
void LookupLabel(TBase& book, const DictionaryText& label_dictionary);

// The key of a publisher and a label as the page gives them:
// "|" + publisher + "|" + key form of the label + "|".
std::string LabelKey(std::string_view publisher, std::string_view label);
// The label to store from the key standing at position (1-based) of the
// dictionary text: the rest of that line.
std::string LabelAt(std::string_view text, std::size_t position, std::string_view key);

}  // namespace bk
