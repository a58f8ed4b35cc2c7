#pragma once
// One cell of the song shop's recycling scroller: the song's name, its status
// picture (highlighted or not), an icon for a locked song or the current one,
// and a switch that previews the song's music. Bound to one catalogue record
// at a time; it listens to that record's highlight while bound.
#include <functional>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollerCell.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class Data_Song;

// Told the chosen cell.
using SelectedDelegate = std::function<void(platform::ScrollerCell* cellView)>;

class CellView : public platform::ScrollerCell {
  public:
    platform::Ref<platform::Text> txtNameSong;
    // The lock or current-song icon; hidden when neither applies.
    platform::Ref<platform::Image> imgIcon;
    // The shop's sprOn or sprOff.
    platform::Ref<platform::Image> imgStatus;
    // The bound record, one of the shop's catalogue records (they live as long as the game state).
    Data_Song* data_Song = nullptr;
    // Called when the cell is chosen.
    SelectedDelegate selected;
    // The preview switch.
    platform::Ref<platform::Toggle> m_Toggle;

    // Position of the bound record in the shop's list.
    int DataIndex() const { return dataIndex; }
    void DataIndex(int value) { dataIndex = value; }

    // Binds `data`, listening to its highlight instead of the last record's.
    void SetData(Data_Song& data, int dataIndex);
    // Redraws status and icon for the record's new highlight.
    void SelectedChanged(bool selected);
    // Redraws the icon as if the cell were not highlighted.
    void CheckOld();
    // The cell's button: an owned song becomes the current one, any other shows its price.
    void Button_Select();
    // Calls `selected` with this cell, when set.
    void OnSelected();
    // The preview switch changed.
    void Play_Demo(bool change);

    void onDestroy() override;

  private:
    void ShowIcon(bool selected);
    void Detach();
};
