#include "shell/pick_file.h"

namespace ledgra {

PickedFile pickFileName() { return {}; }

}  // namespace ledgra
