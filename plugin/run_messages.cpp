#include "plugin/run_messages.h"

#include <new>
#include <stdexcept>

#include "platform/files.h"
#include "plugin/messages.h"
#include "text/ansi_text.h"
#include "text/fill_places.h"

namespace bk {
namespace {

using namespace plugin_text;

// The system's own text, in brackets after the message; nothing when empty.
std::string WithDetail(std::string message, std::string_view detail) {
  return detail.empty() ? message : FillPlaces(AnsiText<kWithDetail>(), {message, detail});
}

std::string FileMessage(const platform::FileError& error) {
  const bool reading = error.access() == platform::FileError::Access::kRead;
  const std::string& sentence = reading ? AnsiText<kUnreadableFile>() : AnsiText<kUnwritableResult>();
  return WithDetail(FillPlaces(sentence, {error.path()}), error.reason());
}

// About one book when there is a code, about the run without one.
std::string OutOfMemoryMessage(std::string_view code) {
  return code.empty() ? AnsiText<kOutOfMemory>() : FillPlaces(AnsiText<kOutOfMemoryInBook>(), {code});
}

std::string UnexpectedMessage(std::string_view code) {
  return code.empty() ? AnsiText<kUnexpected>() : FillPlaces(AnsiText<kUnexpectedInBook>(), {code});
}

}  // namespace

std::string RunErrorMessage(std::exception_ptr error, std::string_view code) {
  try {
    std::rethrow_exception(error);
  } catch (const RunFailure& failure) {
    return failure.what();
  } catch (const platform::FileError& file_error) {
    return FileMessage(file_error);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryMessage(code);
  } catch (const std::length_error&) {
    return OutOfMemoryMessage(code);
  } catch (const std::exception& other) {
    return WithDetail(UnexpectedMessage(code), other.what());
  } catch (...) {
    return UnexpectedMessage(code);
  }
}

}  // namespace bk
