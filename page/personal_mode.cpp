#include "page/personal_mode.h"

#include "platform/files.h"
#include "record/record.h"
#include "text/replace.h"

namespace bk {

void ApplyPersonalMode(TBase& book, std::string_view marker_path, std::string_view extra1,
                       std::string_view extra2) {
  if (!platform::FileExists(marker_path)) return;
  const std::string size = ReplaceAll(book[field::Size], "\x95\xb6\x8c\xc9", "A6");  // 文庫
  // The size handler stores the page's cell in half-width form, so the word
  // is removed in both widths.
  book[field::Size] = RemoveAll(RemoveAll(size, "\x83R\x83~\x83" "b\x83N"),  // コミック
                                "\xba\xd0\xaf\xb8");                        // ｺﾐｯｸ
  book[field::Extra1] = extra1;
  book[field::Extra2] = extra2;
  book[field::PageUrl].clear();
}

}  // namespace bk
