// The inbox model's rows, for the messages suites.

.pragma library

// The row of the message `id` in `model` (the notifications receiver's), or -1.
function rowOf(model, id) {
    for (var row = 0; row < model.rowCount(); ++row) {
        if (model.get(row).id === id)
            return row;
    }
    return -1;
}
