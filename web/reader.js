// The screen for screen readers: a visually hidden copy of what the canvas shows. The game
// reads its own screen (the text front ends' reading) and hands it here whenever it reads
// differently: the panel on top (its texts in a polite live region, its buttons), then the
// rest (the heads-up strip). A button here presses the game's own as a tap would.
(function () {
  'use strict';
  const state = window.rookieDesigner;
  const root = document.createElement('div');
  root.className = 'reader';
  root.innerHTML = '<div class="said" role="status" aria-live="polite" tabindex="-1"></div>' +
    '<div class="choices" role="group" aria-label="可以按的"></div><div class="rest"></div>';
  document.body.appendChild(root);
  const said = root.querySelector('.said');
  const choices = root.querySelector('.choices');
  const rest = root.querySelector('.rest');
  let topName = null;
  let shownTop = '';
  let shownRest = '';

  function lines(into, panel) {
    for (const line of panel.lines) {
      const el = document.createElement(line.heading ? 'h2' : 'p');
      el.textContent = line.text;
      into.appendChild(el);
    }
  }

  function buttons(into, panel) {
    for (const b of panel.buttons) {
      const el = document.createElement('button');
      el.type = 'button';
      el.textContent = b.label;
      el.addEventListener('click', () => Module._rd_press(b.index));
      into.appendChild(el);
    }
  }

  // Only what reads differently is rebuilt: the live region speaks when its panel changes, not
  // when the clock on the strip moves.
  state.read = function (json) {
    const screen = JSON.parse(json);
    const top = screen.top || { name: null, lines: [], buttons: [] };
    const focused = [...root.querySelectorAll('button')].indexOf(document.activeElement);
    const topNow = JSON.stringify(top);
    if (topNow !== shownTop) {
      said.replaceChildren();
      choices.replaceChildren();
      lines(said, top);
      buttons(choices, top);
      shownTop = topNow;
    }
    const restNow = JSON.stringify(screen.others);
    if (restNow !== shownRest) {
      rest.replaceChildren();
      for (const panel of screen.others) {
        lines(rest, panel);
        buttons(rest, panel);
      }
      shownRest = restNow;
    }
    const opened = top.name !== topName;
    topName = top.name;
    // Focus follows the panel that opens, for a player in this copy; one on the canvas keeps
    // the keyboard there.
    if (focused < 0) return;
    if (opened) {
      (choices.firstElementChild || said).focus();
    } else if (!root.contains(document.activeElement)) {
      const all = root.querySelectorAll('button');
      (all[Math.min(focused, all.length - 1)] || said).focus();
    }
  };

  // Keys on this copy's buttons are theirs (Enter presses the focused one), not the game's too.
  for (const type of ['keydown', 'keypress', 'keyup']) root.addEventListener(type, (e) => e.stopPropagation());
})();
