#include "record/field_table.h"

#include "record/result_line.h"

namespace bk {

const char* FieldJapaneseName(int field) {
  switch (field) {
    case field::Isbn: return "ISBN";
    case field::Title: return "書名";
    case field::TitleReading: return "書名の読み";
    case field::Subtitle: return "副題";
    case field::Volume: return "巻数";
    case field::Author1: return "著者1";
    case field::Author1Reading: return "著者1の読み";
    case field::Author2: return "著者2";
    case field::Author2Reading: return "著者2の読み";
    case field::OtherContributors: return "ほかの著者";
    case field::CCode: return "分類コード";
    case field::Publisher: return "出版社";
    case field::Label: return "レーベル";
    case field::Category: return "分類";
    case field::Size: return "判型";
    case field::PageUrl: return "ページのアドレス";
    case field::Extra1: return "自由欄1";
    case field::Extra2: return "自由欄2";
    case field::PurchaseState: return "購入状態";
    case field::Price: return "価格";
    case field::TaxMode: return "税の設定";
    case field::TaxMode2: return "税の設定2";
    case field::PubYear: return "発行年";
    case field::PubMonth: return "発行月";
    case field::PubDay: return "発行日";
    case field::Pages: return "ページ数";
    case field::Description: return "内容紹介";
    case field::CoverImageUrl: return "表紙画像のアドレス";
    case field::ReadState: return "読書状態";
    case field::Author1Extra: return "著者1の補足";
    default: return "";
  }
}

int ResultColumnOfField(int field) {
  for (int column = 0; column < kColumnCount; ++column) {
    if (FieldOfColumn(column) == field) return column + 1;
  }
  return 0;
}

std::vector<FieldRow> FilledFields(const TBase& record) {
  std::vector<FieldRow> rows;
  for (int i = 0; i < field::kCount; ++i) {
    if (record[i].empty()) continue;
    rows.push_back({i, FieldName(i), FieldJapaneseName(i), ResultColumnOfField(i), record[i]});
  }
  return rows;
}

}  // namespace bk
