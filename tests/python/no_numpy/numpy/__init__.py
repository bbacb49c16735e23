# Hides an installed numpy from the package test: importing it fails as if it were absent.
raise ImportError("numpy is hidden for this test")
