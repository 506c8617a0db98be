import QtQuick
import Orvantis.Ui

// A wrapping row of samples, gap apart between items and between lines, each line's items
// centred on it; the samples are given as components.
ZvFlowRow {
    property real gap: 10
    property list<Component> samples

    maxWidth: parent ? parent.width : 10000
    spacing: gap
    runSpacing: gap
    components: samples
}
