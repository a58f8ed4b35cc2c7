#pragma once
// The free-play song list: told when unlocks changed outside it so every
// visible row is bound again. Implemented by the song list; reached through IHomeMenu.
class IFreePlayList {
  public:
    virtual ~IFreePlayList() = default;
    // Binds every visible row again.
    virtual void NotifyDataChanged() = 0;
};
