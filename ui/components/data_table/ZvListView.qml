import QtQuick

// The kit's list view, which every list of the application is: a ListView whose built-in highlight stays where it
// is. No list draws that highlight (a row shows its own hovered or chosen state), but a ListView makes one for its
// current row all the same, an unseen item that it moves and sizes toward the current row at 400 px a second: a list
// whose current row changed size or place after its rows came (a table's rows widening as its card settles: 2.4 s
// for a 960 px row) or whose current row moved went on drawing frames meanwhile. The current row itself is kept as
// before (a picker's keys move it).
ListView {
    highlightFollowsCurrentItem: false
}
