return { palette = "sky" }
