import QtQuick

// One entry of a ZvSettingsNav: a key and a label (translated by the caller), an optional icon and
// icon colour; a header entry (no key) heads a group of entries.
QtObject {
    property string key
    property string label
    property var icon: null
    // The icon colour, or none for the colour of the entry's state.
    property var color: null
    property bool header: false
}
