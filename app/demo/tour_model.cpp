/*
 * Resolves a step's optional fields into its ordered target ids and its body text.
 */
#include "app/demo/tour_model.h"

QStringList DemoStep::targetIds() const
{
    QStringList ids;
    ids.reserve(fallbackTargets.size() + 1);
    if (target)
        ids.append(*target);
    ids.append(fallbackTargets);
    return ids;
}

QString DemoStep::textFor(const DemoStepContext& context) const
{
    // Calling an empty std::function throws, so the hook is tested first.
    if (bodyFor) {
        if (std::optional<QString> computed = bodyFor(context))
            return *computed;
    }
    return body;
}

#include "moc_tour_model.cpp"
