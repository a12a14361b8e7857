// Library load and the three exports, present only in the plug-in.
