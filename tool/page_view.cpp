/*
 * Reads one saved page into a PageView. A folder, or a page that cannot be read, ends the reading
 * with just that state set; otherwise the encoding doubt is kept and the record is built.
 */
#include "tool/page_view.h"

#include "inspect/page_encoding.h"
#include "platform/files.h"
#include "record/record.h"
#include "record/result_line.h"

namespace bk::tool {

PageView ViewPage(const PageRequest& request) {
  PageView view;
  if (platform::DirectoryExists(request.page_path)) {
    view.is_folder = true;
    return view;
  }
  std::string page;
  try {
    page = platform::ReadWholeFile(request.page_path);
  } catch (const platform::FileError& e) {
    view.unreadable = e.reason();
    return view;
  }
  view.encoding_doubt = EncodingDoubt(page);
  TBase book;
  // A data file that fails to read ends the view here, without fields or result line.
  try {
    view.has_title = BuildRecord(book, request).has_value();
  } catch (const platform::FileError& e) {
    view.data_error = e.what();
    return view;
  }
  view.fields = FilledFields(book);
  if (view.has_title) view.result_line = ResultLine(book);
  return view;
}

}  // namespace bk::tool
