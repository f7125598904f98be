#pragma once

#include "client/core/client_event.h"

namespace tallygrid {

// The client events between the jigsaw's pieces, its boards and the home screen's pager. They carry no
// arguments unless these are listed.
struct EventManager {
    // [Vec2 world position of the dragged item, SpritePtr the piece]
    static inline const ClientEvent JigsawItem_OnCellDragBegin;
    // [Vec2 screen point]
    static inline const ClientEvent JigsawItem_OnCellDraging;
    static inline const ClientEvent JigsawItem_OnCellDragEnd;
    static inline const ClientEvent JigsawItem_OnCellDragCancel;
    static inline const ClientEvent jigsawItem_ShadownRefresh;
    // [int page, a `MenuType`]
    static inline const ClientEvent MainBoardPageChange;
};

}  // namespace tallygrid
