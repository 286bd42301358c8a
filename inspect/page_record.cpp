/*
 * Runs one saved page through the per-code steps, with dictionaries local to this call and a stop
 * flag that is always false, so the scan is never cut short.
 */
#include "inspect/page_record.h"

#include "book/book_steps.h"
#include "page/parse_product_page.h"

namespace bk {

std::optional<PageAuthorNames> BuildRecord(TBase& book, const PageRequest& request) {
  Dictionaries dictionaries;  // this page's own, released with it
  const bool never_stopped = false;
  const Lookup lookup{book, request.work_dir, dictionaries, never_stopped};
  BeginBook(lookup, request.isbn);
  std::optional<PageAuthorNames> page_names = ParseProductPage(lookup, request.page_path, request.image_prefix);
  // The label lookup runs only for a page with a title.
  if (page_names) CompleteBook(book, dictionaries.label);
  return page_names;
}

}  // namespace bk
