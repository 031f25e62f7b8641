#!/usr/bin/python3
"""Writes every notification the running monitor shows, as a screen reader learns of it over
AT-SPI (a notification's showing state turning on, which Orca speaks whatever has the
focus), one line each: "<role>|<name>". Runs until killed; the first line, "listening",
says the listener is registered."""
import pyatspi


def shown(event):
    source = event.source
    if not event.detail1 or source is None or source.getApplication() is None:
        return
    if source.getApplication().name != "linkpanel":
        return
    print(f"{source.getRoleName()}|{source.name}", flush=True)


pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
