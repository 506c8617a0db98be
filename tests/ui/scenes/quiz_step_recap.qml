import QtQuick

// The recap with a complete set of answers.
QuizShot {
    target: "recap"
    answers: ({ companyName: "Atelier Dubois", legalFormCode: "SRL", legalFormLabel: "Société à responsabilité limitée", vatNumber: "BE0123456789",
        companyStreet: "Rue de la Loi 16", companyPostalCode: "1000", companyCity: "Bruxelles", sectorName: "Beauté", teamSizeLabel: "2 à 5",
        detectedBankName: "Belfius", peppolWanted: true, fiduciaryMode: 2, newFiduciaryName: "Fiduciaire Lambert" })
}
