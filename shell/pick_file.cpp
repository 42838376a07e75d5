#include "shell/pick_file.h"

namespace ledgra {

PickedFile pickFileName() {
  FilePicker picker;
  picker.init(8, 4, 10, false, kAnyAttributes);
  picker.setTitle("Pick File");
  picker.setFrameStyle(8);
  PickedFile picked;
  picked.status = picker.pickFile(picked.name, "/*.*");
  return picked;
}

}  // namespace ledgra
