import QtQuick

// The kit's list view, which every list of the application is: a ListView whose built-in highlight stays where it
// is. No list draws that highlight (a row shows its own hovered or chosen state), but a ListView makes one for its
// current row all the same, an unseen item that it moves and sizes toward the current row at 400 px a second: each
// list went on drawing frames for a second or two once its rows came (a 960 px wide row: 2.4 s) and again at each
// change of its current row. The current row itself is kept as before (a picker's keys move it).
ListView {
    highlightFollowsCurrentItem: false
}
