import QtQuick

// The registered office step with a street.
QuizShot {
    target: "address"
    answers: ({ companyStreet: "Rue de la Loi 16" })
}
