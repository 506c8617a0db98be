import QtQuick
import Orvantis.App

// In place of a party's tab that shows its detail (documents, payments, series) when that detail could not be read:
// the error panel with the reason and "Réessayer", which reads the detail again.
ListErrorState {
    id: root

    property var pageState: null

    objectName: "partyDetailError"
    title: "Chargement impossible"
    message: pageState ? pageState.detailError : ""
    onRetryRequested: root.pageState.loadDetail()
}
