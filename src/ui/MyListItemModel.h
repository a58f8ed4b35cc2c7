#pragma once
// One row of the free-play song list: its position alone says which song it
// shows (row i shows song-table position i + 1).
struct MyListItemModel {};
