#pragma once
// Opens the home-scene panel the command line names (--open), once the first
// home scene is up, in place of the first run's straight start into the
// tutorial: for screenshots, tests and players who want to jump in.
#include "platform/scene/Component.h"
#include "ui/MenuHome.h"

class PanelOpener : public platform::Component {
  public:
    MenuHome::StartPanel panel = MenuHome::StartPanel::Shop;

    void update() override;

    // True once the panel was opened.
    bool opened() const { return opened_; }

  private:
    bool opened_ = false;
};
