import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// The income documents: the drop zone that picks several PDF, JPG or PNG files, then one card per document while
// the backend reads it, newest first; each result goes to `ingested`.
TaxSectionCard {
    id: root

    signal ingested(var result)
    readonly property alias docsState: docs
    readonly property int columns: width >= 1000 ? 3 : width >= 600 ? 2 : 1

    objectName: "incomeDocsSection"
    sectionIcon: ZvIcons.solid(0xE2CA)
    sectionGradient: TaxLooks.incomeDocs
    sectionTitle: qsTr("Documents de revenus")
    sectionSubtitle: qsTr("Déposez vos fiches de paie et relevés d'indemnités, la détection intelligente les classe et crée vos fiches")
    trailingControl: root.width >= 640 ? pill : null

    Component {
        id: pill
        ZvSchedulePill { label: qsTr("Détection intelligente"); icon: ZvIcons.solid(0xE2CA); tone: ZvSchedule.tone("#F3E8FF", "#7E22CE", "#A855F7") }
    }

    IncomeDocsSectionState {
        id: docs
        context: AppServices.pageContext
        onIngested: (result) => root.ingested(result)
    }

    TaxDropzone {
        objectName: "incomeDocsDropzone"
        width: parent.width
        title: qsTr("Glissez vos documents ici ou cliquez pour parcourir")
        hint: qsTr("PDF, JPG, PNG · 20 Mo max · plusieurs fichiers possibles")
        action: () => docs.pick()
    }

    Flow {
        visible: docs.cards.length > 0
        width: parent.width
        spacing: 12
        Repeater {
            model: docs.cards
            IncomeDocCard {
                required property var modelData
                width: (parent.width - 12 * (root.columns - 1)) / root.columns
                card: modelData
                onRemove: docs.remove(modelData.id)
            }
        }
    }
}
