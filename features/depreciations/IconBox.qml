import QtQuick
import Orvantis.Ui

// The area's icon tile: 36 px, corners of 12, the icon at 15.12 px in amber on a pale amber square (amber at 18 %
// in the dark theme).
ZvIconBox {
    size: 36
    radius: 12
    iconSize: 15.12
    backgroundColor: ZvTheme.isDark ? "#2EF59E0B" : "#FEF3C7"
    iconColor: ZvTheme.isDark ? "#FBBF24" : "#D97706"
}
