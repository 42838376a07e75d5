/*
 * Draws the message before the answer list and closes them in reverse, so each close restores the
 * screen area its own window saved.
 */
#include "wind/pick_yes_no.h"

#include "wind/pick_list.h"

namespace ledgra {

int pickYesNo(Window& message) {
  message.setRows(message.topicCount());
  message.draw();
  PickList answers(message.width() / 2 + message.x() - 2, message.y() + message.topicCount() + 2, 2);
  answers.setFrameStyle(message.frameStyle());
  answers.setIdle(message.idle());
  answers.addTopic("Yes");
  answers.addTopic("No");
  const int answer = answers.runAndClose();
  message.close();
  return answer;
}

}  // namespace ledgra
