import QtQuick
import Orvantis.Ui
import Orvantis.Demo

// The tour launcher on its own, with the tours the registry offers (its empty state while none is).
DemoLauncherPage {
    implicitHeight: 720
}
