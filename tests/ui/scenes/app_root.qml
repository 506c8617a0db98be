import QtQuick
import Orvantis.App

// The whole application as the host shows it: the routed page of the current session.
OrvantisApp {
    implicitHeight: 720
}
