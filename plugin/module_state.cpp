#include "plugin/module_state.h"

namespace bk {

TBase Book;
std::string WorkDir;
bool StopRequested = false;
Dictionaries HeldDictionaries;

}  // namespace bk
