#pragma once
// Shows the medium rectangle for as long as the panel on the same object is
// open and on top, and takes it down with the panel or the scene, however they
// close, and while another panel covers it.
#include "platform/scene/Component.h"

class MRecWhileOpen : public platform::Component {
  public:
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void show(bool visible);

    bool shown_ = false;
};
