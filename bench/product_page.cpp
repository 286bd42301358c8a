#include "bench/product_page.h"

#include <algorithm>
#include <random>

namespace bk::bench {
namespace {

// Random kanji and hiragana of code page 932.
std::string JapaneseText(std::mt19937& random, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) {
    if (random() % 3 == 0) {
      out += '\x82';
      out += static_cast<char>(0x9F + random() % 0x53);  // hiragana
    } else {
      out += static_cast<char>(0x88 + random() % 24);
      int trail = 0x40 + static_cast<int>(random() % 0xBD);
      if (trail == 0x7F) ++trail;
      out += static_cast<char>(trail);
    }
  }
  return out;
}

std::string Line(std::string text) { return text + "\r\n"; }

}  // namespace

// A product page of about `size` bytes built around the site's markers.
std::string ProductPage(std::size_t size) {
  std::mt19937 random(42);
  std::string head;
  head += Line("<!DOCTYPE html>");
  head += Line("<html lang=\"ja\"><head>");
  head += Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">");
  head += Line("<meta property=\"og:description\" content=\"" + JapaneseText(random, 300) + "\">");
  for (int i = 0; i < 30; ++i) {
    head += Line("<link rel=\"stylesheet\" href=\"/css/common" + std::to_string(i) + ".css\" type=\"text/css\">");
  }
  std::string nav;
  for (int i = 0; i < 300; ++i) {
    nav += Line("<li class=\"nav\"><a href=\"/bec/SA/Genre?cat=" + std::to_string(1000 + i) + "&amp;sort=new\">" +
                JapaneseText(random, 12) + "</a></li>");
  }
  std::string item;
  item += Line("<div class=\"item\">");
  item += Line("<p class=\"itemTitle\">" + JapaneseText(random, 20) + "\x81@\x82R</p>");
  item += Line("<div class=\"series\">");
  item += Line("<font size=\"2\">" + JapaneseText(random, 8) + "\x95\xb6\x8c\xc9 " + JapaneseText(random, 10) + " 3</font>");
  item += Line("</div>");
  item += Line("<div class=\"label\"><font size=\"1\">" + JapaneseText(random, 10) + "</font></div>");
  item += Line("<ul class=\"AuthorsName\">");
  item += Line("<li>");
  std::string authors;
  for (int i = 0; i < 60; ++i) {
    if (i > 0) authors += "\x81@";                                        // 　
    authors += JapaneseText(random, 6) + (i % 3 == 0 ? "\x81^\x92\x98" : "\x81^\x96\xf3");  // ／著, ／訳
  }
  item += Line(authors + "</li>");
  item += Line("</ul>");
  item += Line("<img src=\"" + std::string(kImagePrefix) + "9784991234507.jpg\" alt=\"\">");
  item += Line("<table class=\"details\">");
  item += Line("<tr><th>\x8fo\x94\xc5\x8e\xd0\x96\xbc</th>");  // 出版社名
  item += Line("<td>" + JapaneseText(random, 8) + "</td></tr>");
  item += Line("<tr><th>\x8fo\x94\xc5\x94N\x8c\x8e</th>");  // 出版年月
  item += Line("<td>2024\x94N3\x8c\x8e</td></tr>");
  item += Line("<tr><th>\x90\xc5\x8d\x9e\x89\xbf\x8ai</th>");  // 税込価格
  item += Line("<td>1,980\x89~</td></tr>");
  item += Line("<tr><th>\x95\xc5\x90\x94\x81" "E\x8f" "c</th>");  // 頁数・縦
  item += Line("<td>320P 19cm</td></tr>");
  item += Line("<tr><th>\x95\xaa\x97\xde</th>");  // 分類
  item += Line("<td>" + JapaneseText(random, 10) + "\x81^" + JapaneseText(random, 10) + "</td></tr></font>");
  item += Line("</table></div>");
  item += Line("<section class=\"contents\"><h2>\x8f\xa4\x95i\x93\xe0\x97" "e</h2>");  // 商品内容
  for (int i = 0; i < 24; ++i) item += Line("<p>" + JapaneseText(random, 1500) + "<br>");
  item += Line("</section>");
  std::string related;
  for (int i = 0; i < 150; ++i) {
    related += Line("<div class=\"related\">");
    related += Line("<a href=\"/bec/SA/Detail?isbn=97849912" + std::to_string(10000 + i) + "\">");
    related += Line("<img src=\"" + std::string(kImagePrefix) + "97849912" + std::to_string(10000 + i) +
                    ".jpg\" alt=\"" + JapaneseText(random, 20) + "\"></a>");
    related += Line("<p class=\"name\">" + JapaneseText(random, 24) + "</p></div>");
  }
  std::string tail = Line("<div class=\"footer\">bookstore.example</div>") + Line("</body></html>");
  for (int i = 0; i < 5; ++i) tail += Line("");
  // Scripts fill the page up to its size.
  std::string script = Line("<script type=\"text/javascript\">");
  const std::size_t fixed = head.size() + nav.size() + item.size() + related.size() + tail.size();
  for (int i = 0; fixed + script.size() < size; ++i) {
    script += Line("  var el" + std::to_string(i) + " = document.getElementById('menu" + std::to_string(i) +
                   "'); if (el" + std::to_string(i) + " && el" + std::to_string(i) +
                   ".className) { el.className = 'open'; }");
  }
  script += Line("</script></head><body>");
  return head + script + nav + item + related + tail;
}

// The same page content on a single line.
std::string OneLinePage(std::size_t size) {
  std::string page = ProductPage(size);
  page.erase(std::remove_if(page.begin(), page.end(), [](char c) { return c == '\r' || c == '\n'; }),
             page.end());
  return page;
}

std::string ShortLinesPage(int lines) {
  std::string page = Line("<p class=\"itemTitle\">T</p>");
  for (int i = 1; i < lines; ++i) page += Line(i % 2 ? "<li>abc</li>" : "<li>d&amp;e</li>");
  return page;
}

}  // namespace bk::bench
