#include "inspect/page_record.h"

#include "contributors/author_dictionary.h"
#include "contributors/label_dictionary.h"
#include "page/parse_product_page.h"
#include "book/book_steps.h"
#include "record/run_state.h"

namespace bk {
namespace {

// Releases the dictionaries however the build ends.
struct DictionaryRelease {
  ~DictionaryRelease() {
    FreeAuthorDictionary();
    FreeLabelDictionary();
  }
};

}  // namespace

std::optional<PageAuthorNames> BuildRecord(const PageRequest& request) {
  const DictionaryRelease release;
  WorkDir = request.work_dir;
  BeginBook(request.isbn);
  std::optional<PageAuthorNames> page_names = ParseProductPage(request.page_path, request.image_prefix);
  if (page_names) CompleteBook();
  return page_names;
}

}  // namespace bk
