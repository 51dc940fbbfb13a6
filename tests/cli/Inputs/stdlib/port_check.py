#!/usr/bin/env python3
"""Checks the interface's port layouts against saved models: every numbered line end on a block that
writes no Ports of its own, of a block type the interface describes, lies within the interface's
input (destination) or output (source) count. Takes the interface source, then models or folders
of models. Prints one line per end outside them, then "checked N"."""
import glob
import os
import re
import sys

def interface_ports(path):
    ports, block_type, source = {}, None, False
    for line in open(path, encoding="utf-8"):
        s = line.strip()
        if s.startswith("BlockType "):
            block_type, source = s.split(None, 1)[1].strip('"'), False
        elif s.startswith("SourceType "):
            source = True
        elif s.startswith("Ports ") and not source:
            counts = [int(n) for n in re.findall(r"\d+", s)]
            ports[block_type] = (counts + [0, 0])[:2]
    return ports

def systems(path):
    """Each System's blocks (name -> (type, has Ports)) and line ends (block, port, is source)."""
    stack, found, open_systems, block, ends = [], [], [], None, None
    for line in open(path, encoding="latin-1"):
        s = line.strip()
        opened = re.match(r"^(\w+)\s*\{$", s)
        if opened:
            stack.append(opened.group(1))
            if stack[-1] == "System" and "Stateflow" not in stack:
                found.append(({}, []))
                open_systems.append(found[-1])
            elif stack[-1] == "Block" and stack[-2:-1] == ["System"]:
                block = {"type": None, "name": None, "ports": False}
            elif stack[-1] in ("Line", "Branch") and open_systems:
                ends = {}
            continue
        if s == "}":
            top = stack.pop() if stack else None
            if top == "System" and "Stateflow" not in stack:
                open_systems.pop()
            elif top == "Block" and block is not None and stack[-1:] == ["System"]:
                open_systems[-1][0][block["name"]] = (block["type"], block["ports"])
                block = None
            elif top in ("Line", "Branch") and ends is not None:
                ends = {}
            continue
        pair = re.match(r'^(\w+)\s+(.*)$', s)
        if not pair:
            continue
        key, value = pair.groups()
        if block is not None and stack[-1:] == ["Block"]:
            if key == "BlockType":
                block["type"] = value.strip('"')
            elif key == "Name":
                block["name"] = value
            elif key == "Ports":
                block["ports"] = True
        elif ends is not None and stack[-1:] in (["Line"], ["Branch"]):
            ends[key] = value
            for name, port, is_source in (("SrcBlock", "SrcPort", True), ("DstBlock", "DstPort", False)):
                if name in ends and port in ends and key in (name, port) and ends[port].isdigit():
                    open_systems[-1][1].append((ends[name], int(ends[port]), is_source))
    return found

def main():
    ports = interface_ports(sys.argv[1])
    checked = 0
    models = [m for a in sys.argv[2:] for m in (sorted(glob.glob(os.path.join(a, "*.mdl"))) if os.path.isdir(a) else [a])]
    for model in models:
        for blocks, ends in systems(model):
            for name, port, is_source in ends:
                block_type, own = blocks.get(name, (None, True))
                if own or block_type not in ports:
                    continue
                checked += 1
                nin, nout = ports[block_type]
                if port > (nout if is_source else nin):
                    side = "output" if is_source else "input"
                    print(f"{model}: {side} {port} of {block_type} block {name} beyond {nin} in, {nout} out")
    print(f"checked {checked}")

main()
