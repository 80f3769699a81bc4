"""KIVO's art, drawn in code: shared helpers plus one module per scene or popup."""
