-- Every folder declares its own texts, and all of them end up in one language file for each language.
return {}
