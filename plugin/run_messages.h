// What the dialog that ends a run on an error says: what failed (the file,
// or the book's code), in Japanese, and what to do; the system's own text
// follows in brackets.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bk {

// An error already put into the user's words; what() is the message.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message for an error that ends the run: a file that cannot be read (a
// dictionary, the option file) or written (the result), lack of memory, or
// anything else. code: the input line of the book being looked up, empty
// outside a book.
std::string RunErrorMessage(std::exception_ptr error, std::string_view code);

}  // namespace bk
